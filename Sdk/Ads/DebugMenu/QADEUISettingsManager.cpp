/*
 * Moves debug settings between the stored preferences, the page's controls, the flags in Commons
 * and the ad facade. Construction reads the store and sets controls and flags from it; the
 * handlers go the other way, from a control to the store and, for some settings, on to a flag or
 * the facade. List choices are stored as option text, and a lookup by position turns that text
 * back into an enumeration member. A host can also send stored values to the facade through a
 * static call, without any page.
 */
#include "Sdk/Ads/DebugMenu/QADEUISettingsManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/QADEUIBannerManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using Environment = QADEConstants::QAPEnvironment;
using Mediator = QADEConstants::MediatorType;

// The lists' options in value order: an option's position is its member's value.
constexpr std::array kEnvironments{Environment::staging, Environment::production};
// Must keep the order and length of kEnvironments, because a position found here is used as an
// index there: "production" is found at 1 and gives kEnvironments[1].
constexpr std::array kEnvironmentNames{std::string_view("staging"), std::string_view("production")};
constexpr std::array kMediators{Mediator::gam, Mediator::chartboost, Mediator::admob, Mediator::applovin};

// Both defaults must equal an option exactly, case included, since the list filling looks them up
// with a case-sensitive search.
constexpr std::string_view kDefaultEnvironment = "production";
constexpr std::string_view kDefaultMediator = "gam";

std::vector<std::string> EnvironmentOptions() { return {kEnvironmentNames.begin(), kEnvironmentNames.end()}; }

// Built in kMediators order, so a position in this list is also an index into that array.
std::vector<std::string> MediatorOptions() {
  std::vector<std::string> names;
  for (const Mediator mediator : kMediators) names.emplace_back(NameOf(mediator));
  return names;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Texts of different length are unequal, so a mere prefix of an option does not match.
  return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Returns the first match, or -1, which callers must check before using the result as an index.
int PositionOf(const std::vector<std::string>& options, std::string_view text, bool ignoreCase) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (ignoreCase ? EqualsIgnoringCase(options[i], text) : options[i] == text) return static_cast<int>(i);
  }
  return -1;
}

std::string StoredText(std::string_view key, std::string_view defaultText) {
  // The default stands in only for a missing value. A stored text that names no option is returned
  // as it is, and the position lookup then answers -1.
  return stavo::Valstash::GetString(key).value_or(std::string(defaultText));
}

// Any number other than 0 counts as on.
bool StoredSwitch(std::string_view key, bool defaultOn) { return stavo::Valstash::GetInt(key, defaultOn ? 1 : 0) != 0; }

void StoreSwitch(std::string_view key, bool isOn) {
  stavo::Valstash::SetInt(key, isOn ? 1 : 0);
  stavo::Valstash::Save();
}

// The facade takes the mediator's number as its own enumeration's: chartboost (1) reaches it as helium.
QADEConstants::Mediator AsFacadeMediator(Mediator mediator) {
  return static_cast<QADEConstants::Mediator>(static_cast<std::int32_t>(mediator));
}

void ShowSwitch(const stavo::Ref<stavo::Toggle>& toggle, bool isOn) {
  // Setting the toggle silently keeps its handler from running, which would write the value just
  // read back into the store. Controls the scene leaves out are skipped.
  if (toggle) toggle->SetIsOnWithoutNotify(isOn);
}

}  // namespace

QADEUISettingsManager::QADEUISettingsManager(Controls controls) : controls_(std::move(controls)) {
  FillLists();
  ShowStoredSwitches();
  ApplyImplementationExperimentation();
}

void QADEUISettingsManager::FillLists() {
  // A stored text that names no option leaves the list at its default.
  const auto select = [](const stavo::Ref<stavo::Dropdown>& list, int stored, std::string_view defaultText) {
    // A stored environment of "Staging" fails the exact match and arrives as -1, so the list shows
    // "production" at position 1. The store itself is not corrected.
    const int position = stored >= 0 ? stored : PositionOf(list->options(), defaultText, false);
    list->SetValueWithoutNotify(position);
  };
  if (const auto& list = controls_.qapEnvironmentDropdown) {
    // Options already in the list would shift the new ones, and positions would no longer match
    // the enumeration arrays.
    list->ClearOptions();
    list->AddOptions(EnvironmentOptions());
    // Comes after the options are added, because the fallback searches the list's own options.
    select(list, QAPEnvironment(), kDefaultEnvironment);
  }
  if (const auto& list = controls_.mediatorDropdown) {
    list->ClearOptions();
    list->AddOptions(MediatorOptions());
    select(list, MediatorType(), kDefaultMediator);
  }
}

void QADEUISettingsManager::ShowStoredSwitches() {
  const Controls& c = controls_;
  ShowSwitch(c.developmentModeToggle, StoredSwitch(DevelopmentModeEnabledKey, true));
  ShowSwitch(c.continueLoadingI12Toggle, StoredSwitch(ContinueLoadingI12Key, true));
  ShowSwitch(c.automatedInAppPurchaseTrackingEnabledToggle,
             StoredSwitch(AutomatedInAppPurchaseTrackingEnabledKey, false));
  ShowSwitch(c.networksTestModeEnabledToggle, StoredSwitch(NetworksTestModeEnabledKey, true));
  // The flag is set from the store first and the toggle then shows the flag, so the two agree. The
  // flag is set even when the scene has no toggle for it.
  Commons::ShowAutomationDialog = StoredSwitch(AutomationDialogEnabledKey, true);
  ShowSwitch(c.automationDialogEnabledToggle, Commons::ShowAutomationDialog);
  Commons::UseSafeAreaForBanners = StoredSwitch(UseSafeAreaOnlyForBannersKey, true);
  ShowSwitch(c.useSafeAreaOnlyForBannersToggle, Commons::UseSafeAreaForBanners);
  Commons::QadeSDKEnabled = StoredSwitch(QadeSDKEnabledKey, true);
  ShowSwitch(c.qadeSDKEnabledToggle, Commons::QadeSDKEnabled);
  Commons::LimitedLoginEnabled = StoredSwitch(LimitedLoginEnabledKey, true);
  ShowSwitch(c.limitedLoginEnabledToggle, Commons::LimitedLoginEnabled);
}

void QADEUISettingsManager::ApplyImplementationExperimentation() {
  bool enabled = StoredSwitch(IsImplementationExperimentationEnabledKey, true);
  if (auto facade = QADEManager::Instance()) {
    facade->SetImplementationExperimentationEnabled(enabled);
    // Read back because the facade may keep a value other than the one asked for; the toggle shows
    // what is in force. The store is left alone here, unlike in the toggle's handler.
    enabled = facade->IsImplementationExperimentationEnabled();
  }
  ShowSwitch(controls_.implementationExperimentationEnabledToggle, enabled);
}

void QADEUISettingsManager::SetSettingsFromPrefs() {
  auto facade = QADEManager::Instance();
  // Without a facade nothing is pushed and nothing is remembered, so the host has to call this
  // again once one is registered.
  if (!facade) return;
  using stavo::Valstash;
  // The key checks let the facade keep its own value for a setting that was never stored, instead
  // of being given this page's default.
  if (Valstash::HasKey(EnvironmentDropDownValueKey)) {
    if (const auto environment = EnvironmentFromString(StoredText(EnvironmentDropDownValueKey, ""))) {
      facade->SetEnvironment(*environment);
    }
  }
  if (Valstash::HasKey(MediatorKey)) {
    if (const auto mediator = MediatorFromString(StoredText(MediatorKey, ""))) {
      facade->SetDefaultMediator(AsFacadeMediator(*mediator));
    }
  }
  if (Valstash::HasKey(ContinueLoadingI12Key))
    facade->SetContinueLoadingI12Enabled(StoredSwitch(ContinueLoadingI12Key, true));
  if (Valstash::HasKey(AutomatedInAppPurchaseTrackingEnabledKey)) {
    facade->SetAutomatedInAppPurchaseTrackingEnabled(StoredSwitch(AutomatedInAppPurchaseTrackingEnabledKey, false));
  }
  if (Valstash::HasKey(NetworksTestModeEnabledKey)) {
    facade->SetNetworksTestModeEnabled(StoredSwitch(NetworksTestModeEnabledKey, true));
  }
}

bool QADEUISettingsManager::isQadeSDKEnabled() { return StoredSwitch(QadeSDKEnabledKey, true); }

std::optional<QADEConstants::QAPEnvironment> QADEUISettingsManager::EnvironmentFromString(std::string_view text) {
  const int position = EnvironmentDropDownValueFromString(text);
  if (position < 0) return std::nullopt;
  return kEnvironments[static_cast<std::size_t>(position)];
}

// "GAM" matches the option "gam" at position 0 and gives Mediator::gam; a text that matches no
// option gives nullopt.
std::optional<QADEConstants::MediatorType> QADEUISettingsManager::MediatorFromString(std::string_view text) {
  const int position = MediatorDropDownValueFromString(text);
  if (position < 0) return std::nullopt;
  return kMediators[static_cast<std::size_t>(position)];
}

int QADEUISettingsManager::EnvironmentDropDownValueFromString(std::string_view text) {
  // The match is exact because the stored text is the option's own text, written by the
  // environment handler.
  return PositionOf(EnvironmentOptions(), text, false);
}

int QADEUISettingsManager::MediatorDropDownValueFromString(std::string_view text) {
  return PositionOf(MediatorOptions(), text, true);
}

int QADEUISettingsManager::QAPEnvironment() {
  // With nothing stored this is the position of "production", 1.
  return EnvironmentDropDownValueFromString(StoredText(EnvironmentDropDownValueKey, kDefaultEnvironment));
}

int QADEUISettingsManager::MediatorType() {
  return MediatorDropDownValueFromString(StoredText(MediatorKey, kDefaultMediator));
}

void QADEUISettingsManager::OnSettingsEnvironmentSelected(const stavo::Dropdown& list) {
  const int position = list.value();
  // A list without a valid selection stores nothing and shows no notice.
  if (position < 0 || position >= static_cast<int>(list.options().size())) return;
  const std::string& text = list.options()[static_cast<std::size_t>(position)];
  stavo::Valstash::SetString(EnvironmentDropDownValueKey, text);
  if (auto facade = QADEManager::Instance()) {
    if (const auto environment = EnvironmentFromString(text)) facade->SetEnvironment(*environment);
  }
  UIToastManager::Notice("Environment changed to " + text);
}

void QADEUISettingsManager::OnMediatorSelected(const stavo::Dropdown& list) {
  const int position = list.value();
  // This comparison has to come before the write, or the choice would always equal the stored one.
  // With nothing stored MediatorType() is the position of "gam", 0, so choosing that first option
  // stores nothing and shows no notice.
  if (position == MediatorType()) return;
  // Checked against kMediators rather than the list's options, since that array is the one indexed
  // next.
  if (position < 0 || position >= static_cast<int>(kMediators.size())) return;
  const std::string name(NameOf(kMediators[static_cast<std::size_t>(position)]));
  stavo::Valstash::SetString(MediatorKey, name);
  stavo::Valstash::Save();
  if (auto facade = QADEManager::Instance()) {
    if (const auto mediator = MediatorFromString(name)) facade->SetDefaultMediator(AsFacadeMediator(*mediator));
  }
  UIToastManager::Notice("Mediator changed to " + name + ". Restart the app to use the new mediator.");
}

void QADEUISettingsManager::OnSettingsBannerLocationSelected(const stavo::Dropdown& list) {
  const int position = list.value();
  // The range is checked before the cast, so the banner panel gets only numbers from 0 up to and
  // including Unset.
  if (position < 0 || position > static_cast<int>(BannerPosition::Unset)) return;
  QADEUIBannerManager::BannerPosition = static_cast<BannerPosition>(position);
}

// Changes the store only: no flag in Commons follows this switch, and the facade is not told.
void QADEUISettingsManager::OnDevelopmentModeToggle(bool isOn) { StoreSwitch(DevelopmentModeEnabledKey, isOn); }

// The facade is not called here; it gets the stored value when SetSettingsFromPrefs runs. The same
// holds for the purchase-tracking and networks-test-mode switches below.
void QADEUISettingsManager::OnContinueLoadingI12Toggle(bool isOn) { StoreSwitch(ContinueLoadingI12Key, isOn); }

void QADEUISettingsManager::OnAutomatedInAppPurchaseTrackingEnabledToggle(bool isOn) {
  StoreSwitch(AutomatedInAppPurchaseTrackingEnabledKey, isOn);
}

void QADEUISettingsManager::OnNetworksTestModeEnabledToggle(bool isOn) {
  StoreSwitch(NetworksTestModeEnabledKey, isOn);
}

void QADEUISettingsManager::OnAutomationDialogEnabledToggle(bool isOn) {
  // The flag makes the change count for the running menu, and the stored value brings it back when
  // the page is next made.
  Commons::ShowAutomationDialog = isOn;
  StoreSwitch(AutomationDialogEnabledKey, isOn);
}

void QADEUISettingsManager::OnSettingsUseSafeAreaOnlyForBannerToggle(bool isOn) {
  Commons::UseSafeAreaForBanners = isOn;
  StoreSwitch(UseSafeAreaOnlyForBannersKey, isOn);
}

void QADEUISettingsManager::OnSettingsQadeSDKEnabledToggle(bool isOn) {
  // The flag and the store change together because isQadeSDKEnabled reads the store, not the flag.
  Commons::QadeSDKEnabled = isOn;
  StoreSwitch(QadeSDKEnabledKey, isOn);
}

void QADEUISettingsManager::OnSettingsImplementationExperimentationEnabledToggle(bool isOn) {
  bool enabled = isOn;
  if (auto facade = QADEManager::Instance()) {
    facade->SetImplementationExperimentationEnabled(isOn);
    // The facade's answer is what gets stored, so if it keeps the switch off after a request for
    // on, 0 is written. The next page then starts from the value that was in force.
    enabled = facade->IsImplementationExperimentationEnabled();
  }
  StoreSwitch(IsImplementationExperimentationEnabledKey, enabled);
}

void QADEUISettingsManager::OnSettingsDestroyOnExitToggle(bool isOn) {
  Commons::DestroyOnExitEnabled = isOn;
  StoreSwitch(DestroyOnExitKey, isOn);
}

void QADEUISettingsManager::OnSettingsLimitedLoginEnabledToggle(bool isOn) {
  Commons::LimitedLoginEnabled = isOn;
  StoreSwitch(LimitedLoginEnabledKey, isOn);
  // Raised last, so a listener that reads the flag or the store already finds the new state.
  OnLimitedLoginToggled.Raise(*this);
}

}  // namespace Qalvi::QADE::DebugMenu
