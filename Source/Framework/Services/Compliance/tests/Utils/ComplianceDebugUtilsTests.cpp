/*
 * Checks that the debuggable UTC time comes from the system clock until a debug provider is
 * installed, and that reading the debug time is logged. The provider and the wall clock override
 * are shared static state, so the test undoes both at its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Base/DateTime.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Time/DebuggableDateTimeProvider.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceDebugUtils.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ComplianceDebugUtilsTest, NowIsTheSystemClockUnlessADebugClockIsInstalled) {
  Core::Logging::Logger& logger = Core::Logging::Logger::Factory::Create("ComplianceDebugUtilsTest");
  Core::Testing::LogCapture logs{&logger};
  const sys::DateTime system = sys::DateTime::UtcNow();
  // Freezes the wall clock at the captured ticks; otherwise time would move on between the two
  // reads and the exact comparison would fail.
  sys::WallClock::Override([&] { return system.Ticks(); });

  EXPECT_EQ(ComplianceDebugUtils::GetDebuggableDateTimeUtc(logger), system);
  EXPECT_THAT(logs.All(), IsEmpty());

  auto clock = std::make_shared<Core::Time::DebuggableDateTimeProvider>();
  const sys::DateTime debugTime(2025, 3, 1, 12, 30, 5, 0, sys::DateTimeKind::Utc);
  clock->SetUtcNow(debugTime);
  ComplianceDebugUtils::SetDateTimeProvider(clock);
  EXPECT_EQ(ComplianceDebugUtils::GetDebuggableDateTimeUtc(logger), debugTime);
  EXPECT_THAT(logs.Plain(), ElementsAre("Getting Date Time from DebuggableDateTimeProvider: 2025-03-01 12:30:05"));

  // Passing null removes the debug clock, so later readers get the system time again.
  ComplianceDebugUtils::SetDateTimeProvider(nullptr);
  sys::WallClock::Reset();
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
