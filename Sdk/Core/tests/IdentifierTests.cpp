/*
 * Tests two kinds of named integer id, Snid and ClientId, which compare by number and carry a name
 * for display. GetOrCreateSnid keeps a shared registry in which the first name for a number stays.
 * That registry outlives a single test, so the tests register separate numbers (99, 98, 777) and
 * would disturb each other if they shared one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "QLogCapture.h"
#include "Sdk/Core/Ids/ClientId.h"
#include "Sdk/Core/Ids/Snid.h"

namespace {

using Qalvi::Core::testing::QLogCapture;
using Qalvi::Core::Util::ClientId;
using Qalvi::Core::Util::Snid;

TEST(Snid, RegisteredNamesWin) {
  // 1 is registered before any test runs, so the offered name is ignored.
  const Snid facebook = Snid::GetOrCreateSnid(1, "Other");
  EXPECT_EQ(static_cast<std::int32_t>(facebook), 1);
  EXPECT_EQ(facebook.ToString(), "Facebook");

  EXPECT_EQ(Snid::GetOrCreateSnid(99, "Custom").ToString(), "Custom");
  EXPECT_EQ(Snid::GetOrCreateSnid(99, "Changed").ToString(), "Custom");

  const Snid constructed(1, "Other");  // keeps its own name and leaves the registry alone
  EXPECT_EQ(constructed.ToString(), "Other");
  EXPECT_EQ(constructed, Snid::Facebook);
  EXPECT_EQ(Snid::GetOrCreateSnid(1, "").ToString(), "Facebook");
}

TEST(Snid, EmptyNameIsReplacedWithAWarning) {
  QLogCapture log;
  EXPECT_EQ(Snid::GetOrCreateSnid(98, "").ToString(), "InvalidSnidName");
  // The replacement name was registered too, so a proper name offered later comes too late.
  EXPECT_EQ(Snid::GetOrCreateSnid(98, "Later").ToString(), "InvalidSnidName");
  const auto records = log.Records();
  ASSERT_EQ(records.size(), 2u);  // the failed precondition, then the warning
  EXPECT_EQ(records[0].level, Qalvi::Core::QLogger::LogLevel::Error);
  EXPECT_EQ(records[1].level, Qalvi::Core::QLogger::LogLevel::Warn);
  EXPECT_EQ(records[1].name, "Qalvi.Core.Util.Snid");
  EXPECT_EQ(records[1].message, "Null or Empty name argument when trying to create new Snid");
}

TEST(Snid, ComparesTheIntegerOnly) {
  // Both constants hold the same integer, and even the printed name is the same.
  EXPECT_EQ(Snid::QalviLogin, Snid::EmailLogin);
  EXPECT_EQ(Snid::QalviLogin.ToString(), "EmailLogin");
  EXPECT_LT(Snid::Facebook, Snid::Twitter);
  EXPECT_EQ(Snid::Twitter.CompareTo(Snid::Facebook), 1);
  EXPECT_EQ(Snid(5, "a").GetHashCode(), Snid(5, "b").GetHashCode());
  EXPECT_TRUE(Snid::Line.Equals(sys::Object(Snid(56, "x"))));
  // Line is 56, but a boxed plain integer is not a Snid and so is not equal.
  EXPECT_FALSE(Snid::Line.Equals(sys::Object(56)));
  EXPECT_EQ(static_cast<std::int32_t>(Snid::QisGameAccount), 47);
}

TEST(Snid, ConcurrentFirstRegistrationsKeepOneName) {
  std::vector<std::thread> threads;
  // Sized in advance, so each thread writes to its own element and the vector needs no lock.
  std::vector<std::string> names(8);
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([i, &names] {
      names[static_cast<std::size_t>(i)] = Snid::GetOrCreateSnid(777, "name" + std::to_string(i)).ToString();
    });
  }
  for (auto& thread : threads) thread.join();
  // Asked after all threads have joined, this returns whichever name was registered first; every
  // thread must have received that one, including those that lost the race.
  const std::string winner = Snid::GetOrCreateSnid(777, "late").ToString();
  EXPECT_THAT(names, ::testing::Each(winner));
}

TEST(ClientId, NamesAndOrder) {
  // An empty name is replaced by one that shows the number, without a warning being tested here.
  EXPECT_EQ(ClientId(7, "").ToString(), "Unknown (7)");
  EXPECT_EQ(static_cast<std::int32_t>(ClientId::Unknown), -1);
  EXPECT_EQ(ClientId::Unknown.ToString(), "Unknown");
  EXPECT_GT(ClientId::AndroidTablet, ClientId::AndroidPhone);
  const std::int32_t pc = ClientId::PC;
  EXPECT_EQ(pc, 273);
  // AndroidPhone is 3, and the differing name does not matter.
  EXPECT_EQ(ClientId(3, "Other"), ClientId::AndroidPhone);
  EXPECT_EQ(ClientId::iPad.ToString(), "iPad");
}

}  // namespace
