#pragma once

#include "platform/core/fault.h"

namespace platform {

/// The game's array: a vector with `int` indexes, where an index out of range is a fault and not a crash.
/// Walk a copy, or by index, when the loop's body may change the list.
template <class T>
class List : public std::vector<T> {
  using Vector = std::vector<T>;

 public:
  using Vector::Vector;
  List(Vector items) : Vector(std::move(items)) {}

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(std::ptrdiff_t index) const { return static_cast<size_t>(index) < this->size(); }

  decltype(auto) operator[](std::ptrdiff_t index) { return Vector::operator[](Checked(index)); }
  decltype(auto) operator[](std::ptrdiff_t index) const { return Vector::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }
  void pop_back() { RemoveAt(Count() - 1); }

  /// The first index whose item passes `test`, or -1.
  template <class F>
  int FindIndex(F&& test) const {
    for (int i = 0; i < Count(); ++i) {
      if (std::invoke(test, Vector::operator[](i))) return i;
    }
    return -1;
  }
  /// The first item that passes `test`, or null.
  template <class F>
  T* Find(F&& test) {
    const int index = FindIndex(test);
    return index < 0 ? nullptr : this->data() + index;
  }
  template <class F>
  const T* Find(F&& test) const {
    return const_cast<List*>(this)->Find(test);
  }
  /// The first index of `value`, or -1.
  template <class V>
  int IndexOf(const V& value) const {
    return FindIndex([&](const T& item) { return item == value; });
  }
  template <class V>
  bool Contains(const V& value) const {
    return IndexOf(value) >= 0;
  }
  template <class F>
  bool Any(F&& test) const {
    return FindIndex(test) >= 0;
  }
  template <class F>
  bool All(F&& test) const {
    return !Any([&](const T& item) { return !std::invoke(test, item); });
  }
  template <class F>
  int CountIf(F&& test) const {
    int count = 0;
    for (const T& item : *this) count += std::invoke(test, item) ? 1 : 0;
    return count;
  }

  void Insert(int index, T item) {
    this->insert(this->begin() + (index == Count() ? index : Checked(index)), std::move(item));
  }
  void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
  /// Removes the first `value`; false when there is none.
  template <class V>
  bool Remove(const V& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  template <class F>
  void RemoveIf(F&& test) {
    std::erase_if(*this, test);
  }

 private:
  size_t Checked(std::ptrdiff_t index) const {
    if (!HasIndex(index)) FaultIndex(index, this->size());
    return index;
  }
};

}  // namespace platform
