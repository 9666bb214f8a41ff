/*
 * Routes a debug message to the toast or dialog manager, and picks between the two for automation
 * messages from a process-wide switch.
 */
#include "Sdk/Ads/DebugMenu/Commons.h"

#include <string>

#include "Sdk/Ads/DebugMenu/UIDialogManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {

void Commons::ShowDebugUI(DebugUIType type, std::string_view message) {
  switch (type) {
    case DebugUIType::Toast:
      if (auto toasts = UIToastManager::Instance()) toasts->Toast(std::string(message), 3.0f);
      return;
    case DebugUIType::Dialog:
      if (auto dialogs = UIDialogManager::Instance()) dialogs->ShowDialog(std::string(message), true);
      return;
  }
}

// The switch is read on each call, so a change to it applies from the next call on.
Commons::DebugUIType Commons::GetAutomationUIType() {
  AdLogger::Info(std::string("In ShowAutomationDialog Value: ") + (ShowAutomationDialog ? " true" : " false"));
  return ShowAutomationDialog ? DebugUIType::Dialog : DebugUIType::Toast;
}

}  // namespace Qalvi::QADE::DebugMenu
