/*
 * Debug actions that wipe the stored preferences, schedule local notifications and log the last
 * one responded to. Scheduling is driven by a constant table: each row becomes one builder with a
 * fire time counted from now. The service that schedules them is held by a member, while the
 * readback asks the notification center directly.
 */
#include "Game/Shell/Debug/SROptions.h"

#include <array>
#include <cstdint>
#include <string>

#include "Base/Format.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Notifications/AndroidNotificationCenter.h"
#include "Source/Framework/Services/Notifications/MobileNotificationBuilder.h"
#include "Source/Framework/Services/Notifications/NotificationService.h"

namespace Plovix::Shell {
namespace {

namespace Notifications = TovelGames::Framework::Services::Notifications;

struct TestNotification {
  std::int32_t id;
  const char* identifier;
  // Delay from the moment the row is scheduled; 10 * 60 gives 600 seconds, ten minutes.
  double seconds;
  const char* text;
};

// Each row has its own id and identifier, so the notifications stay distinct. The count is part of
// the type: a seventh row does not compile until it is raised, and a count above the rows leaves
// zeroed ones with null strings.
constexpr std::array<TestNotification, 6> kTests = {{
    {123456, "hollowmere-1min", 60, "Test: This is a testing message in 1 minute\n It should properly show"},
    {11231, "hollowmere-5min", 5 * 60, "Test: This is a testing message in 5 minutes\n It should properly show"},
    {11232, "hollowmere-10mins", 10 * 60, "Test: This is a testing message in 10 minutes\n It should properly show"},
    {11235, "hollowmere-30mins", 30 * 60, "Test: This is a testing message in 30 minutes\n It should properly show"},
    {11236, "hollowmere-1hour", 3600, "Test: This is a testing message in 1 hour\n It should properly show"},
    {11237, "hollowmere-3hours", 3 * 3600, "Test: This is a testing message in 3 hours\n It should properly show"},
}};

constexpr const char* kTestTitle = "Test Notification";
constexpr const char* kTestCategory = "TestCategory";

}  // namespace

void SROptions::ClearAllDataAndQuit() {
  // The deletion comes first, so it has been carried out when the quit is requested.
  stavo::Valstash::DeleteAll();
  stavo::Application::Quit();
}

void SROptions::NotificationTest() {
  stavo::Console::Log("Testing Create Local Notification");
  // Each run replaces the service of the run before; the member keeps the new one alive after this
  // method returns.
  testNotifications_ = std::make_shared<Notifications::NotificationService>();
  testNotifications_->Initialization();
  bool first = true;
  for (const TestNotification& test : kTests) {
    // Built anew in each pass because the builder takes it over by move below.
    Notifications::AndroidNotificationExtension android;
    android.LargeIcon = "icon_fix";
    android.SmallIcon = "default_icon";
    android.SortKey = "sortKey";
    android.AutoCancel = true;
    Notifications::MobileNotificationBuilder builder;
    // The clock is read again for each row, so a delay counts from that row's own pass.
    builder.SetId(test.id)
        .SetIdentifier(test.identifier)
        .SetTitle(kTestTitle)
        .SetText(test.text)
        .SetFireTime(sys::DateTime::Now() + sys::TimeSpan::FromSeconds(test.seconds))
        .SetAndroidNotificationExtension(std::move(android))
        .SetIOSNotificationExtension({});
    // Only the first row gets the category, so one run covers notifications with and without one.
    if (first) builder.SetCategory(kTestCategory);
    first = false;
    testNotifications_->Schedule(builder);
  }
}

void SROptions::LastRespondedNotificationTest() {
  stavo::Console::Log("Testing Local Notification LastRespondedNotification");
  const auto last = stavo::AndroidNotificationCenter::Shared().GetLastNotificationIntent();
  // The fields below may be read only once a result is known to exist.
  if (!last) {
    stavo::Console::Log("Notification is NULL");
    return;
  }
  const stavo::AndroidNotification& notification = last->Notification;
  stavo::Console::Log(sys::Format("Notification Identifier {0}", last->Id));
  // What the log calls the group is the channel.
  stavo::Console::Log("Notification Group " + last->Channel);
  stavo::Console::Log("Notification Data " + notification.IntentData);
  stavo::Console::Log("Notification Title " + notification.Title);
  stavo::Console::Log("Notification Text " + notification.Text);
  stavo::Console::Log("Notification ToString " + notification.Title + ": " + notification.Text);
}

}  // namespace Plovix::Shell
