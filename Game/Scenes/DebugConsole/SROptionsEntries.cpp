/*
 * Wraps member functions of one shared SROptions object as action lines, in the order the console
 * lists them.
 */
#include "Game/Scenes/DebugConsole/SROptionsEntries.h"

namespace Plovix::Scenes {

std::vector<DebugEntry> SROptionsEntries(const std::shared_ptr<Shell::SROptions>& options) {
  // Each action copies the shared pointer, so the options live as long as any line does.
  const auto Run = [options](void (Shell::SROptions::*action)()) {
    return DebugAction{[options, action] { ((*options).*action)(); }};
  };
  return {
      {"Data", "Clear All Data And Quit", Run(&Shell::SROptions::ClearAllDataAndQuit)},
      {"Notifications", "Notification Test", Run(&Shell::SROptions::NotificationTest)},
      {"Notifications", "Last Responded Notification Test", Run(&Shell::SROptions::LastRespondedNotificationTest)},
  };
}

}  // namespace Plovix::Scenes
