/*
 * Checks the device info parts that need no running engine: the default answers, the empty memory
 * record, enum and version texts, and a wrapper that hands calls on to another device info. The
 * default class and the records are tested as real objects, with the time zone fed in through
 * scoped machine facts. The wrapper sits on a strict mock, so a call without an expectation fails
 * its test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Base/Object.h"
#include "DeviceInfoDoubles.h"
#include "Engine/Core/MachineFacts.h"
#include "Sdk/Core/Platform/DeviceInfoDefault.h"
#include "Sdk/Core/Platform/DeviceInfoWrapper.h"
#include "Sdk/Core/Platform/Version.h"

namespace Qalvi::Core::Platform::testing {
namespace {

using ::testing::Return;
using ::testing::Throw;

// Two instances are needed: the repeated read shows that one object keeps its value, and the
// second object shows that the value is not shared between objects.
TEST(DeviceInfoDefaultTest, TheIdentifierIsKeptByItsInstanceOnly) {
  DeviceInfoDefault first;
  DeviceInfoDefault second;
  const auto identifier = first.DeviceUniqueIdentifier();
  // Stops the test here on an empty answer, because the next line dereferences it.
  ASSERT_TRUE(identifier);
  EXPECT_EQ(identifier->size(), 36u);
  EXPECT_EQ(first.DeviceUniqueIdentifier(), identifier);
  EXPECT_NE(second.DeviceUniqueIdentifier(), identifier);
}

TEST(DeviceInfoDefaultTest, AnswersTheInvariantLocaleAndTheMachinesTimeZone) {
  DeviceInfoDefault info;
  EXPECT_EQ(info.LocaleCode(), "en-US");
  EXPECT_EQ(info.PreferredLanguage(), "en-US");
  EXPECT_EQ(info.ClientId(), Util::ClientId::AndroidPhone);
  EXPECT_EQ(info.Platform(), Platform::Unknown);
  EXPECT_EQ(info.RemainingMemoryMB(), -1);
  EXPECT_EQ(info.CPULoadPercentage().Result(), -1);

  // The first pair is spelled out to give the list its element type. "Local" names no real zone,
  // so it gives "Unknown" just as an empty id does.
  for (const auto& [zone, expected] :
       {std::pair{"Europe/Berlin", "Europe/Berlin"}, {"Local", "Unknown"}, {"", "Unknown"}}) {
    stavo::MachineFacts facts;
    facts.timeZoneId = zone;
    // Must be a named variable: the replaced facts hold until the end of this pass, and that scope
    // ends before the next one begins.
    stavo::ScopedMachineFacts scope(std::move(facts));
    EXPECT_EQ(info.TimeZone(), expected) << zone;
  }
}

TEST(DeviceInfoRecordsTest, AnEmptyMemoryUtilizationIsUnknownAndZero) {
  const MemoryUtilizationInfo info;
  EXPECT_EQ(info.PerformanceProfile, "Unknown");
  // The counters are listed by hand, so one added to the record is checked only once it is added
  // here too.
  for (auto counter : {info.VideoUsedMemory, info.VideoReservedMemory, info.TotalUsedMemory, info.TotalReservedMemory,
                       info.SystemUsedMemory, info.ProfilerUsedMemory, info.ProfilerReservedMemory, info.GfxUsedMemory,
                       info.GfxReservedMemory, info.GCUsedMemory, info.GCReservedMemory, info.AudioUsedMemory,
                       info.AudioReservedMemory}) {
    EXPECT_EQ(counter, 0);
  }
}

TEST(DeviceInfoRecordsTest, EnumerationsPrintTheirMemberNames) {
  EXPECT_EQ(sys::Object(TriState::Unknown).ToString(), "Unknown");
  EXPECT_EQ(sys::Object(ThermalState::AndroidSevere).ToString(), "AndroidSevere");
  EXPECT_EQ(sys::Object(Platform::iOS).ToString(), "iOS");
}

// Spaces around a component are dropped, but a missing, negative or non-numeric component rejects
// the whole text, as does having fewer than two or more than four. A rejected text gives an empty
// optional, not an exception.
TEST(VersionTest, ParsesTwoToFourComponents) {
  struct Case {
    const char* text;
    std::optional<std::string> printed;
  };
  for (const auto& [text, printed] : std::initializer_list<Case>{{"13.0", "13.0"},
                                                                 {"6.1.2", "6.1.2"},
                                                                 {" 1 . 2 .3.4", "1.2.3.4"},
                                                                 {"13", std::nullopt},
                                                                 {"1.2.3.4.5", std::nullopt},
                                                                 {"1.-2", std::nullopt},
                                                                 {"1..2", std::nullopt},
                                                                 {"13 / API-33", std::nullopt},
                                                                 {"", std::nullopt}}) {
    const auto version = Version::TryParse(text);
    EXPECT_EQ(version ? std::optional(version->ToString()) : std::nullopt, printed) << text;
  }
  // Components compare as whole numbers, so 1 is less than 10; read as decimal fractions, 6.1 and
  // 6.10 would be equal.
  EXPECT_LT(*Version::TryParse("6.1"), *Version::TryParse("6.10"));
}

TEST(DeviceInfoWrapperTest, ForwardsAnswersAndFailuresButNotInitialize) {
  auto wrapped = std::make_shared<::testing::StrictMock<DeviceInfoMock>>();
  DeviceInfoWrapper wrapper(wrapped);
  EXPECT_CALL(*wrapped, CarrierName()).WillOnce(Return(std::nullopt));
  EXPECT_CALL(*wrapped, GetMemoryUtilizationInfo(MemoryUtilizationCounters::GcUsedMemory))
      .WillOnce(Return(MemoryUtilizationInfo()));
  // An exception from the wrapped object has to reach the caller with its type intact, not turn
  // into an empty answer.
  EXPECT_CALL(*wrapped, ScreenWidth()).WillOnce(Throw(std::runtime_error("gone")));
  EXPECT_CALL(*wrapped, CPULoadPercentage()).WillOnce(Return(sys::Task<>::FromResult(std::int32_t{12})));

  EXPECT_EQ(wrapper.CarrierName(), std::nullopt);
  EXPECT_EQ(wrapper.GetMemoryUtilizationInfo(MemoryUtilizationCounters::GcUsedMemory)->PerformanceProfile, "Unknown");
  EXPECT_THROW(wrapper.ScreenWidth(), std::runtime_error);
  EXPECT_EQ(wrapper.CPULoadPercentage().Result(), 12);
  // No expectation covers Initialize, so the strict mock would fail the test if the wrapper passed
  // this call on.
  wrapper.Initialize();
}

}  // namespace
}  // namespace Qalvi::Core::Platform::testing
