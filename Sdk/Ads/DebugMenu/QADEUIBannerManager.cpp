#include "Sdk/Ads/DebugMenu/QADEUIBannerManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "Base/Format.h"
#include "Base/Invariant.h"
#include "Engine/Host/Screen.h"
#include "Sdk/Ads/DebugMenu/AdPanelControls.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/BannerUtils.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeBannerAd.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

constexpr std::string_view kBannerPanelName = "QADEUIBannerManager";

const AdSize& DefaultSizeForDevice() {
  if (!BannerUtils::IsTablet()) return AdSize::Standard();
  const stavo::ScreenOrientation orientation = stavo::Screen::orientation();
  const bool landscape = orientation == stavo::ScreenOrientation::LandscapeLeft ||
                         orientation == stavo::ScreenOrientation::LandscapeRight;
  return landscape ? AdSize::Medium() : AdSize::Leaderboard();
}

std::string DetailsText(const AdEventArgs& args) {
  return args.LoadedAdDetails ? args.LoadedAdDetails->ToString() : "NULL";
}

std::optional<std::string> SlotOf(const BannerAd* banner) { return banner ? banner->SlotName() : std::nullopt; }

}  // namespace

QADEUIBannerManager::QADEUIBannerManager(Controls controls)
    : AdPanelBase(kBannerPanelName, controls.slotNameLabel),
      controls_(std::move(controls)),
      orientationMonitor_(*this, [this] { OnOrientationChanged(); }) {}

void QADEUIBannerManager::Awake() { ShowDeviceName(controls_.deviceNameLabel); }

void QADEUIBannerManager::OnEnable() {
  ResetControls();
  SetInteractable(controls_.impressionDataButton, true);
  SetButtonInteractable(true, false, false, false);
  Subscribe();
}

void QADEUIBannerManager::OnDisable() {
  facadeSubscriptions_.RemoveAll();
  if (Commons::DestroyOnExitEnabled) Dispose();
}

void QADEUIBannerManager::ResetControls() {
  const AdSize& size = DefaultSizeForDevice();
  SetText(controls_.adWidthInputField, sys::ToInvariantString(size.Width));
  SetText(controls_.adHeightInputField, sys::ToInvariantString(size.Height));
  SetText(controls_.positionXInputField, "");
  SetText(controls_.positionYInputField, "");
  if (controls_.enableMaxWidthBannerToggle) controls_.enableMaxWidthBannerToggle->SetIsOn(false);
  SetText(controls_.heightPercentageInputField, "");
}

void QADEUIBannerManager::Create() {
  const auto facade = QADEManager::Instance();
  if (!facade) return;
  if (facade->IsBannerAdExists(SlotName())) {
    AdLogger::Info("banner exists, disposing");
    Dispose();
  } else {
    AdLogger::Info("banner doesn't exists");
  }
  CreateFromFields();
  ShowSizes();
  orientationMonitor_.Start();
  SetButtonInteractable(false, true, false, false);
}

void QADEUIBannerManager::CreateFromFields() {
  auto& facade = *QADEManager::Instance();
  const AdSize& fallback = BannerUtils::GetDefaultAdSize();
  AdSize size(WholeNumber(controls_.adWidthInputField).value_or(fallback.Width),
              WholeNumber(controls_.adHeightInputField).value_or(fallback.Height));
  const std::optional<std::int32_t> x = WholeNumber(controls_.positionXInputField);
  const std::optional<std::int32_t> y = WholeNumber(controls_.positionYInputField);
  const bool maxWidth = controls_.enableMaxWidthBannerToggle && controls_.enableMaxWidthBannerToggle->isOn();
  if (maxWidth) {
    size = AdSize::MaxWidthWithHeight(
        WholeNumber(controls_.heightPercentageInputField).value_or(MAX_BANNER_DEFAULT_HEIGHT_PERCENTAGE));
    if (!y) {
      facade.CreateBannerAd(SlotName(), size, BannerPosition, true);
    } else {
      facade.CreateBannerAd(SlotName(), size, 0, *y);
    }
    return;
  }
  if (!x && !y) {
    facade.CreateBannerAd(SlotName(), size, BannerPosition, true);
  } else {
    facade.CreateBannerAd(SlotName(), size, x.value_or(0), y.value_or(0));
  }
}

void QADEUIBannerManager::ShowSizes() {
  SetText(controls_.screenWidthLabel, sys::Format("Screen Width: {0}", BannerUtils::ScreenWidthInPoints()));
  SetText(controls_.screenHeightLabel, sys::Format("Screen Height: {0}", BannerUtils::ScreenHeightInPoints()));
  const auto banner = std::dynamic_pointer_cast<NativeBannerAd>(QADEManager::Instance()->GetBannerAd(SlotName()));
  if (!banner) return;
  SetText(controls_.bannerWidthLabel, sys::Format("Banner Width: {0}", banner->BannerWidth()));
  SetText(controls_.bannerHeightLabel, sys::Format("Banner Height: {0}", banner->BannerHeight()));
}

void QADEUIBannerManager::Show() {
  const auto facade = QADEManager::Instance();
  if (!facade || !facade->IsBannerAdExists(SlotName())) return;
  facade->ShowBannerAd(SlotName());
  SetButtonInteractable(false, false, true, true);
}

void QADEUIBannerManager::Hide() {
  const auto facade = QADEManager::Instance();
  if (!facade || !facade->IsBannerAdExists(SlotName())) return;
  facade->HideBannerAd(SlotName());
  SetButtonInteractable(false, true, false, true);
}

// The facade disposes the banner it destroys, so its memory is released here and then.
void QADEUIBannerManager::Dispose() {
  const auto facade = QADEManager::Instance();
  if (!facade || !facade->IsBannerAdExists(SlotName())) return;
  facade->DestroyBannerAd(SlotName());
  orientationMonitor_.Stop();
  SetButtonInteractable(true, false, false, false);
}

void QADEUIBannerManager::OnMaxWidthBannerToggled(bool isOn) {
  SetText(controls_.heightPercentageInputField,
          isOn ? sys::ToInvariantString(MAX_BANNER_DEFAULT_HEIGHT_PERCENTAGE) : std::string());
  for (const auto* field : {&controls_.positionXInputField, &controls_.adWidthInputField, &controls_.adHeightInputField}) {
    SetInteractable(*field, !isOn);
  }
}

void QADEUIBannerManager::SetButtonInteractable(bool create, bool show, bool hide, bool dispose) {
  SetInteractable(controls_.createButton, create);
  SetInteractable(controls_.showButton, show);
  SetInteractable(controls_.hideButton, hide);
  SetInteractable(controls_.disposeButton, dispose);
}

// A banner that shows is made again for the new screen; a hidden one waits for its next Create.
void QADEUIBannerManager::OnOrientationChanged() {
  if (!controls_.hideButton || !controls_.hideButton->interactable()) return;
  Dispose();
  Create();
  Show();
}

void QADEUIBannerManager::Subscribe() {
  const auto facade = QADEManager::Instance();
  if (!facade) return;
  facadeSubscriptions_.Add(facade, facade->OnBannerAdLoaded, [this](const BannerAd* banner, const AdEventArgs& args) {
    if (!Hears(SlotOf(banner))) return;
    const std::string details = DetailsText(args);
    AdLogger::Info(std::string(PanelName()) + ": HandleAdLoaded with loadedAdDetails " + details);
    Commons::ShowDebugUI(Commons::GetAutomationUIType(), "Ad Loaded.  loadedAdDetails " + details);
  });
  facadeSubscriptions_.Add(facade, facade->OnBannerAdClicked, [this](const BannerAd* banner, const AdEventArgs&) {
    if (Hears(SlotOf(banner))) Report("HandleAdClicked", "Ad clicked.", Commons::DebugUIType::Toast);
  });
  facadeSubscriptions_.Add(facade, facade->OnBannerAdDisplayed, [this](const BannerAd* banner, const AdEventArgs&) {
    if (Hears(SlotOf(banner))) Report("HandleOnAdDisplayed", "Ad displayed.", Commons::GetAutomationUIType());
  });
  facadeSubscriptions_.Add(facade, facade->OnBannerAdFailedToDisplay, [this](const BannerAd* banner, const AdEventArgs&) {
    if (Hears(SlotOf(banner))) {
      Report("HandleAdFailedToDisplay", "Ad failed to display.", Commons::GetAutomationUIType());
    }
  });
  facadeSubscriptions_.Add(
      facade, facade->OnBannerAdFailedMemoryThreshold, [this](const BannerAd* banner, const AdEventArgs& args) {
        if (!Hears(SlotOf(banner))) return;
        Report("HandleAdFailedMemoryThreshold", "Ad failed to display: low memory at '" + args.Stage.value_or("") + "'",
               Commons::DebugUIType::Toast);
      });
}

}  // namespace Qalvi::QADE::DebugMenu
