/*
 * Checks the helpers that postpone a call: to the next frame, by a stretch of game time, until the
 * device is online, or as a lazily raised event. Callbacks append to a shared list of notes, so
 * both the moment and the order of each run can be read from it. Time moves only when a test steps
 * the simulated host, and connectivity changes only when a test raises the life-cycle event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"
#include "Source/Framework/Services/Compliance/tests/FakePlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComplianceInvokingUtilsTest : public stavo::testing::EngineTest {
 protected:
  ComplianceInvokingUtils::Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  // Raises the app-wide event that waiting online calls listen to; the platform double's own
  // online flag is separate and is not changed here.
  static void ReportConnectivity(bool online) {
    Core::AppLifeCycleManager::Instance().OnInternetAvailabilityChange().Raise(
        nullptr, Core::InternetAvailabilityChangeEventArgs{online});
  }

  const Core::Logging::Logger& logger = Core::Logging::Logger::Factory::Create("ComplianceInvokingUtilsTest");
  Testing::FakePlatformLayer platform;
  std::vector<std::string> notes;
};

TEST_F(ComplianceInvokingUtilsTest, NextFrameCallsRunTogetherOneFrameLater) {
  ComplianceInvokingUtils::InvokeOnNextFrame(Note("first"));
  ComplianceInvokingUtils::InvokeOnNextFrame(Note("second"));
  EXPECT_THAT(notes, IsEmpty());
  Host().Step();
  EXPECT_THAT(notes, ElementsAre("first", "second"));
  Host().RunFrames(3);
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(ComplianceInvokingUtilsTest, DelayedCallWaitsForTheGameTime) {
  ComplianceInvokingUtils::InvokeAfterSomeTime(Note("late"), 1.0f);
  // The one-second delay must still be open after 30 frames and over after 70 in total, which
  // leaves room for rounding in the frame time.
  Host().RunFrames(30);
  EXPECT_THAT(notes, IsEmpty());
  Host().RunFrames(40);
  EXPECT_THAT(notes, ElementsAre("late"));
}

TEST_F(ComplianceInvokingUtilsTest, OnlineCallRunsAtOnceOrOnceOnTheFirstOnlineReport) {
  EXPECT_TRUE(ComplianceInvokingUtils::InvokeOnline(logger, platform, Note("now")));
  EXPECT_THAT(notes, ElementsAre("now"));

  notes.clear();
  platform.online = false;
  EXPECT_FALSE(ComplianceInvokingUtils::InvokeOnline(logger, platform, Note("a"), "purpose a"));
  EXPECT_FALSE(ComplianceInvokingUtils::InvokeOnline(logger, platform, Note("b")));
  // An offline report must not use up the waiting calls. The first online report runs both in the
  // order they were made, and the second finds nothing left to run.
  ReportConnectivity(false);
  EXPECT_THAT(notes, IsEmpty());
  ReportConnectivity(true);
  ReportConnectivity(true);
  EXPECT_THAT(notes, ElementsAre("a", "b"));
}

TEST_F(ComplianceInvokingUtilsTest, LazyEventRaisesTheHandlerAsItWasWithItsSenderAndData) {
  int sender = 0;
  std::function<void(const int*, const std::string&)> handler = [this, &sender](const int* from,
                                                                                const std::string& data) {
    notes.push_back(from == &sender ? data : "other sender");
  };
  ComplianceInvokingUtils::InvokeLazyEvent(handler, "data", &sender);
  // Replaced before the frame runs: the pending call must still use the handler as it was when
  // passed in. The empty handler on the next line must be ignored without a failure.
  handler = [this](const int*, const std::string&) { notes.push_back("replaced"); };
  ComplianceInvokingUtils::InvokeLazyEvent(std::function<void(const int*)>(), &sender);
  EXPECT_THAT(notes, IsEmpty());
  Host().Step();
  EXPECT_THAT(notes, ElementsAre("data"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
