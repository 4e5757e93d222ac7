#include "platform/core/cast.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Base {
  virtual ~Base() = default;
  int base = 1;
};
struct Listener {
  virtual ~Listener() = default;
  int listener = 2;
};
struct Plain : Base {};
struct Both : Base, Listener {};
struct Twice : Both {
  int own = 3;
};
// Two `Base`s: which one `from` points at changes the distance to the rest, and a cast to `Base` itself is ambiguous.
struct Left : Base {};
struct Right : Base {};
struct Diamond : Left, Listener, Right {};

// Each case is asked twice, so that the second answer is the remembered one.
TEST(CastTest, GivesWhatTheStandardCastGives) {
  Plain plain;
  Both both;
  Twice twice;
  Diamond diamond;
  const std::vector<Base*> objects{&plain, &both, &twice, static_cast<Left*>(&diamond), static_cast<Right*>(&diamond),
                                   nullptr};
  for (int round = 0; round < 2; ++round) {
    for (Base* object : objects) {
      EXPECT_EQ(CastTo<Listener>(object), dynamic_cast<Listener*>(object)) << round;
      EXPECT_EQ(CastTo<Both>(object), dynamic_cast<Both*>(object)) << round;
      EXPECT_EQ(CastTo<Right>(object), dynamic_cast<Right*>(object)) << round;
      EXPECT_EQ(CastTo<const Twice>(static_cast<const Base*>(object)), dynamic_cast<const Twice*>(object)) << round;
    }
  }
  EXPECT_EQ(CastTo<Listener>(static_cast<Base*>(&both))->listener, 2);
  EXPECT_EQ(CastTo<Twice>(static_cast<Base*>(&twice))->own, 3);
  EXPECT_EQ(CastTo<Base>(static_cast<Listener*>(&diamond)), nullptr);
}

}  // namespace
}  // namespace platform
