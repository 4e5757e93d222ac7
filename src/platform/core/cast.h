// A dynamic cast that remembers its answer for each class it has met.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace platform {

namespace detail {
/// One answer of `CastTo`: for an object of the class `type`, seen through the base `fromTop` bytes into it, the `T`
/// of class `to` lies `offset` bytes from that base, or there is none.
struct CastAnswer {
  const std::type_info* type;
  const std::type_info* to;
  std::int32_t fromTop, offset;
};
inline constexpr std::int32_t kNoCast = INT32_MIN;
/// All zero at first, so that a thread's table costs it nothing to set up.
inline thread_local std::array<CastAnswer, 512> castAnswers;
}  // namespace detail

/// What `dynamic_cast<T*>(from)` gives. The standard cast walks the class tree comparing names as text, which the
/// scene's walks pay for every component at every tick; here its answer is kept for each most-derived class, as the
/// distance from `from` to the `T` in it, or none. Each thread keeps its own answers.
template <class T, class From>
T* CastTo(From* from) {
  static_assert(std::is_polymorphic_v<From>);
  if (!from) return nullptr;
  const auto address = reinterpret_cast<std::uintptr_t>(from);
  const std::type_info* type = &typeid(*from);
  const std::type_info* to = &typeid(T);
  const auto fromTop =
      static_cast<std::int32_t>(address - reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(from)));
  const auto key = reinterpret_cast<std::uintptr_t>(type) * 31 + reinterpret_cast<std::uintptr_t>(to);
  detail::CastAnswer& answer = detail::castAnswers[((key >> 3) ^ (key >> 12)) % detail::castAnswers.size()];
  if (answer.type != type || answer.to != to || answer.fromTop != fromTop) {
    T* cast = dynamic_cast<T*>(from);
    const auto offset = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(cast) - address);
    answer = {type, to, fromTop, cast ? offset : detail::kNoCast};
    return cast;
  }
  return answer.offset == detail::kNoCast ? nullptr : reinterpret_cast<T*>(address + answer.offset);
}

}  // namespace platform
