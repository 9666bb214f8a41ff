#pragma once
// The debug menu's settings page: the ad engine's server environment and default mediator in two
// lists, ten on/off switches, and the banner location the banner panel uses. Every control writes its
// value through at once into the engine's key-value preferences under a "QADE." key (switches as 0 or
// 1, lists as the option's text); five switches also set the menu's process-wide flags in Commons.
//
// When the page is made (in the scene's AddComponent, whether or not its object is active yet: the
// menu is built closed) it fills its lists, shows the stored values (silently: no handler runs) and
// sets the facade's implementation-experimentation switch from its stored value, default on. That
// switch counts only when the page is made before the facade starts its runner; a later change is
// stored and seen at the next start. Beyond it, the page reaches the ad engine only through the
// facade's environment, default-mediator and option setters, on the facade registered when the
// handler runs; without one only the preferences and the flags change.
//
// The scene owns the controls and gives them at construction; it binds them to the handlers below
// (the lists' and switches' value-changed listeners). Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Toggle.h"
#include "Sdk/Ads/Engine/QADEConstants.h"

namespace Qalvi::QADE::DebugMenu {

class QADEUISettingsManager final : public stavo::Component {
 public:
  struct Controls {
    stavo::Ref<stavo::Dropdown> qapEnvironmentDropdown;
    stavo::Ref<stavo::Dropdown> mediatorDropdown;
    stavo::Ref<stavo::Toggle> developmentModeToggle;
    stavo::Ref<stavo::Toggle> continueLoadingI12Toggle;
    stavo::Ref<stavo::Toggle> automatedInAppPurchaseTrackingEnabledToggle;
    stavo::Ref<stavo::Toggle> automationDialogEnabledToggle;
    stavo::Ref<stavo::Toggle> useSafeAreaOnlyForBannersToggle;
    stavo::Ref<stavo::Toggle> networksTestModeEnabledToggle;
    stavo::Ref<stavo::Toggle> qadeSDKEnabledToggle;
    stavo::Ref<stavo::Toggle> implementationExperimentationEnabledToggle;
    stavo::Ref<stavo::Toggle> destroyOnExitToggle;
    stavo::Ref<stavo::Toggle> limitedLoginEnabledToggle;
  };

  static constexpr std::string_view DevelopmentModeEnabledKey = "QADE.DevelopmentModeEnabled";
  static constexpr std::string_view ContinueLoadingI12Key = "QADE.ContinueLoadingI12";
  static constexpr std::string_view MediatorKey = "QADE.Mediator";
  static constexpr std::string_view EnvironmentDropDownValueKey = "QADE.EnvironmentDropDownValue";
  static constexpr std::string_view AutomatedInAppPurchaseTrackingEnabledKey =
      "QADE.AutomatedInAppPurchaseTrackingEnabled";
  static constexpr std::string_view AutomationDialogEnabledKey = "QADE.AutomationDialogEnabled";
  static constexpr std::string_view UseSafeAreaOnlyForBannersKey = "QADE.UseSafeAreaOnlyForBannersEnabled";
  static constexpr std::string_view NetworksTestModeEnabledKey = "QADE.NetworksTestModeEnabled";
  static constexpr std::string_view QadeSDKEnabledKey = "QADE.QadeSDKEnabled";
  static constexpr std::string_view IsImplementationExperimentationEnabledKey =
      "QADE.IsImplementationExperimentationEnabled";
  static constexpr std::string_view DestroyOnExitKey = "QADE.DestroyOnExitEnabled";
  static constexpr std::string_view LimitedLoginEnabledKey = "QADE.LimitedLoginEnabled";

  // Raised with the page after the limited-login switch was stored and saved. For the host game.
  static inline sys::Event<QADEUISettingsManager&> OnLimitedLoginToggled;

  explicit QADEUISettingsManager(Controls controls);

  // --- for the host game
  // Pushes the stored environment, mediator, continue-loading, purchase-tracking and networks-test-mode
  // values that are present into the registered facade, in that order; stored names that are not
  // values of their enumeration are skipped.
  static void SetSettingsFromPrefs();
  // Stored "QADE.QadeSDKEnabled" != 0, default on.
  static bool isQadeSDKEnabled();

  // --- the list options and their names
  // The enumeration member of that exact name.
  static std::optional<QADEConstants::QAPEnvironment> EnvironmentFromString(std::string_view text);
  // The list's mediator named by the text in lower case (never unknown, which the facade cannot take).
  static std::optional<QADEConstants::MediatorType> MediatorFromString(std::string_view text);
  // The position of the option equal to the text (the mediator ignoring case); -1 when none is.
  static int EnvironmentDropDownValueFromString(std::string_view text);
  static int MediatorDropDownValueFromString(std::string_view text);
  // The positions of the stored environment and mediator texts (-1 for a stored text that is none).
  static int QAPEnvironment();
  static int MediatorType();

  // --- the lists' handlers
  void OnSettingsEnvironmentSelected(const stavo::Dropdown& list);
  // Choosing the stored mediator again does nothing; any other choice asks for a restart.
  void OnMediatorSelected(const stavo::Dropdown& list);
  // The banner panel's position for the banners it creates, the option's position taken as the
  // position's number (a position past them is ignored); not stored. The options come from the scene.
  void OnSettingsBannerLocationSelected(const stavo::Dropdown& list);

  // --- the switches' handlers: each stores and saves its state
  void OnDevelopmentModeToggle(bool isOn);
  void OnContinueLoadingI12Toggle(bool isOn);
  void OnAutomatedInAppPurchaseTrackingEnabledToggle(bool isOn);
  void OnNetworksTestModeEnabledToggle(bool isOn);
  void OnAutomationDialogEnabledToggle(bool isOn);
  void OnSettingsUseSafeAreaOnlyForBannerToggle(bool isOn);
  void OnSettingsQadeSDKEnabledToggle(bool isOn);
  // Sets the facade's switch and stores the facade's value (the state itself without a facade).
  void OnSettingsImplementationExperimentationEnabledToggle(bool isOn);
  void OnSettingsDestroyOnExitToggle(bool isOn);
  void OnSettingsLimitedLoginEnabledToggle(bool isOn);

 private:
  void FillLists();
  void ShowStoredSwitches();
  void ApplyImplementationExperimentation();

  Controls controls_;
};

}  // namespace Qalvi::QADE::DebugMenu
