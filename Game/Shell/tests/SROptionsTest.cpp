/*
 * Runs the debug options against the test host and checks what they leave behind in the
 * notification center, the console and the preferences. The notification center and the service
 * locator are shared by the whole process, so the fixture resets them around each test, and
 * effects that need a frame are read after a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Notifications/AndroidNotificationCenter.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Debug/SROptions.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;
using stavo::AndroidNotificationCenter;
using ::testing::Contains;
using ::testing::ElementsAre;

class SROptionsTest : public stavo::testing::EngineTest {
 protected:
  SROptionsTest() {
    AndroidNotificationCenter::Shared().Reset();
    // The persistence service is loaded before a test calls an option.
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
        TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence()));
  }
  // Clears the shared state again, so that neither scheduled notifications nor the loaded service
  // reach the next test.
  ~SROptionsTest() override {
    ServiceLocator::Instance().Destroy();
    AndroidNotificationCenter::Shared().Reset();
  }

  SROptions options_;
};

TEST_F(SROptionsTest, TheNotificationTestSchedulesSixNotificationsOfItsOwn) {
  options_.NotificationTest();
  Host().Step();  // the permission request
  std::vector<std::int32_t> ids;
  for (const auto& scheduled : AndroidNotificationCenter::Shared().Scheduled()) ids.push_back(scheduled.Id);
  // ElementsAre also checks the order, so the entry read by index below is the one with id 123456.
  EXPECT_THAT(ids, ElementsAre(123456, 11231, 11232, 11235, 11236, 11237));
  const auto& first = AndroidNotificationCenter::Shared().Scheduled()[0].Notification;
  EXPECT_EQ(first.IntentData, "hollowmere-1min");
  EXPECT_EQ(first.SmallIcon, "default_icon");
  EXPECT_EQ(first.LargeIcon, "icon_fix");
  EXPECT_EQ(first.SortKey, "sortKey");
}

TEST_F(SROptionsTest, TheLastRespondedNotificationIsLogged) {
  stavo::ConsoleCapture console;
  options_.LastRespondedNotificationTest();
  EXPECT_THAT(console.Texts(), Contains("Notification is NULL"));
  // The first call found no intent and logged the null message. Setting one here lets the same
  // call take its other branch and log the fields.
  AndroidNotificationCenter::Shared().SetLastNotificationIntent(
      stavo::AndroidNotificationIntentData{7, "channel", {"Plovix!", "Come back", true, {}, "", "", "", true, "7"}});
  options_.LastRespondedNotificationTest();
  EXPECT_THAT(console.Texts(), Contains("Notification Identifier 7"));
  EXPECT_THAT(console.Texts(), Contains("Notification Title Plovix!"));
}

TEST_F(SROptionsTest, ClearingAllDataEmptiesThePreferencesAndQuits) {
  stavo::Valstash::SetInt("level_key", 4);
  options_.ClearAllDataAndQuit();
  EXPECT_FALSE(stavo::Valstash::HasKey("level_key"));
  // The data is gone as soon as the call returns, but the quit is checked only after a frame.
  Host().Step();
  EXPECT_TRUE(Host().HasQuit());
}

}  // namespace
}  // namespace Plovix::Shell
