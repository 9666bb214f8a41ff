#pragma once
// The debug menu's process-wide switches, the preference keys of the last ad revenue, and the choice
// of where an event message goes: a toast or a dialog. The switches live for the process and are
// written by the settings page from its toggles; nothing here stores them. Main thread.

#include <string_view>

#include "Sdk/Ads/Engine/AdsRunnerBase.h"

namespace Qalvi::QADE::DebugMenu {

class Commons {
 public:
  enum class DebugUIType { Toast = 0, Dialog = 1 };

  // Event messages that test automation waits for go to the dialog instead of a toast.
  static inline bool ShowAutomationDialog = true;
  static inline bool UseSafeAreaForBanners = true;
  static inline bool QadeSDKEnabled = true;
  // Panels destroy their ad when they close.
  static inline bool DestroyOnExitEnabled = true;
  static inline bool LimitedLoginEnabled = true;

  // Written by the runner base after each tracked impression of the kind.
  static constexpr std::string_view BannerRevenueDataKey = AdsRunnerBase::BannerRevenueKey;
  static constexpr std::string_view FullScreenRevenueDataKey = AdsRunnerBase::FullScreenRevenueKey;

  static constexpr std::string_view SDK_EDITOR_TEXT = "Unable to exercise the Ad SDK within the Stavo Editor.";

  // A toast for 3 s or a dismissible dialog; nothing for another type or without that manager.
  static void ShowDebugUI(DebugUIType type, std::string_view message);
  // Dialog while ShowAutomationDialog is set, else Toast; logs which.
  static DebugUIType GetAutomationUIType();
};

}  // namespace Qalvi::QADE::DebugMenu
