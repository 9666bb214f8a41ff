#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "Source/Framework/Core/StateBag/StateBag.h"

namespace TestFlags {

enum class Ready : std::uint32_t { None = 0, A = 1, B = 2, C = 4 };
enum class TwoBits : std::uint32_t { None = 0, A = 1, AB = 3 };
enum class OnlyZero : std::uint32_t { None = 0 };
enum class Signed : std::int32_t { None = 0, A = 1 };

inline Ready operator|(Ready a, Ready b) {
  return static_cast<Ready>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace TestFlags

namespace TovelGames::Framework::Core {

template <>
struct EnumMembers<TestFlags::Ready> {
  using E = TestFlags::Ready;
  static constexpr std::array<EnumMember<E>, 4> list{{{E::None, "None"}, {E::A, "A"}, {E::B, "B"}, {E::C, "C"}}};
};
template <>
struct EnumMembers<TestFlags::TwoBits> {
  using E = TestFlags::TwoBits;
  static constexpr std::array<EnumMember<E>, 3> list{{{E::None, "None"}, {E::A, "A"}, {E::AB, "AB"}}};
};
template <>
struct EnumMembers<TestFlags::OnlyZero> {
  static constexpr std::array<EnumMember<TestFlags::OnlyZero>, 1> list{{{TestFlags::OnlyZero::None, "None"}}};
};
template <>
struct EnumMembers<TestFlags::Signed> {
  using E = TestFlags::Signed;
  static constexpr std::array<EnumMember<E>, 2> list{{{E::None, "None"}, {E::A, "A"}}};
};

namespace {

using TestFlags::Ready;
using ::testing::ElementsAre;

class StateBagTest : public ::testing::Test {
 protected:
  StateBagTest() {
    bag_.OnResolved().Subscribe([this](IStateBagBase&, Ready flag) { events_.push_back(static_cast<int>(flag)); });
    bag_.OnAllResolved().Subscribe([this](IStateBagBase&) { events_.push_back(-1); });
  }

  StateBag<Ready> bag_{Ready::None};
  std::vector<int> events_;  // resolved flags, -1 for all resolved
};

TEST_F(StateBagTest, ResolvesEachFlagThenAllOnce) {
  bag_.AddFlag(Ready::A);
  bag_.AddFlag(Ready::B);
  EXPECT_FALSE(bag_.IsAllResolved());
  EXPECT_EQ(bag_.DumpRemainingFlags(), "C");
  EXPECT_THAT(bag_.GetRemainingFlags(), ElementsAre(Ready::C));
  bag_.AddFlag(Ready::C);
  bag_.AddFlag(Ready::C);
  EXPECT_THAT(events_, ElementsAre(1, 2, 4, -1));
  EXPECT_TRUE(bag_.IsAllResolved());
  EXPECT_EQ(bag_.DumpRemainingFlags(), std::nullopt);
}

TEST_F(StateBagTest, FlagsCannotBeRemovedOnceAllResolved) {
  bag_.AddFlag(Ready::A);
  bag_.RemoveFlag(Ready::A);
  EXPECT_FALSE(bag_.HasFlag(Ready::A));
  bag_.AddFlag(Ready::A | Ready::B | Ready::C);
  bag_.RemoveFlag(Ready::A);
  EXPECT_TRUE(bag_.HasFlag(Ready::A));
  EXPECT_TRUE(bag_.HasFlag(Ready::None));
}

TEST_F(StateBagTest, WhenResolvedWaitsForExactlyThatFlag) {
  int runs = 0;
  EXPECT_FALSE(bag_.WhenResolved(Ready::B, [&] { ++runs; }));
  bag_.AddFlag(Ready::B | Ready::C);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(bag_.WhenResolved(Ready::C, [&] { runs += 10; }));
  EXPECT_EQ(runs, 10);

  StateBag<Ready> other(Ready::None);
  EXPECT_FALSE(other.WhenResolved(Ready::B, [&] { ++runs; }));
  other.AddFlag(Ready::B);
  other.RemoveFlag(Ready::B);
  other.AddFlag(Ready::B);
  EXPECT_EQ(runs, 11);
}

TEST_F(StateBagTest, WhenAllResolvedRunsOnceOrAtOnce) {
  int runs = 0;
  EXPECT_FALSE(bag_.WhenAllResolved([&] { ++runs; }));
  bag_.AddFlag(Ready::A | Ready::B | Ready::C);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(bag_.WhenAllResolved([&] { ++runs; }));
  EXPECT_EQ(runs, 2);

  StateBag<Ready> complete(Ready::A | Ready::B | Ready::C);
  EXPECT_TRUE(complete.IsAllResolved());
  EXPECT_TRUE(complete.WhenAllResolved(nullptr));
}

TEST_F(StateBagTest, ResetReopensAndResolvesAgain) {
  bag_.AddFlag(Ready::A | Ready::B | Ready::C);
  bag_.Reset();
  EXPECT_FALSE(bag_.IsAllResolved());
  EXPECT_FALSE(bag_.HasFlag(Ready::A));
  bag_.AddFlag(Ready::A | Ready::B | Ready::C);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), -1), 2);
}

template <class T>
std::string ConstructionError() {
  try {
    StateBag<T> bag(T{});
    return {};
  } catch (const sys::Exception& exception) {
    return exception.Message();
  }
}

TEST(StateBag, RejectsEnumerationsThatAreNotSingleBitUintFlags) {
  EXPECT_EQ(ConstructionError<TestFlags::TwoBits>(), "Please use power of two values including zero on your Enum.");
  EXPECT_EQ(ConstructionError<TestFlags::OnlyZero>(),
            "Please provide an enum that has at least power of two integer value.");
  EXPECT_EQ(ConstructionError<TestFlags::Signed>(), "Enum should be extended from uint.");
}

}  // namespace
}  // namespace TovelGames::Framework::Core
