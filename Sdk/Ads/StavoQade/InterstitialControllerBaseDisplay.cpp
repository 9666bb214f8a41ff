// The display half of InterstitialControllerBase: the show request, presenting the loaded ad, the
// display callbacks of the adapter and the container, show failures and the completion of a shown ad.
// So far each entry point writes its trace line and nothing more: nothing leaves the display state
// Idle, so the loading half never reaches PresentContainer or HandleAdFailure.

#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/StavoQade/InterstitialControllerBase.h"

namespace Qalvi::QADE {

void InterstitialControllerBase::Show(const Text& surfaceName, bool precachedOnly) {
  AdLogger::Trace(LOG_TAG, "Show", surfaceName, precachedOnly);
}

void InterstitialControllerBase::PresentContainer() {}

void InterstitialControllerBase::HandleAdFailure(FailedAdCauses /*cause*/, const Text& /*message*/,
                                                 bool /*continueLoading*/) {}

void InterstitialControllerBase::OnDisplayedAd(ICreativeAdapter& /*creativeAdapter*/) {
  AdLogger::Trace(LOG_TAG, "OnDisplayedAd");
}
void InterstitialControllerBase::OnFailedToDisplayAd(ICreativeAdapter& /*creativeAdapter*/) {
  AdLogger::Trace(LOG_TAG, "OnFailedToDisplayAd");
}
void InterstitialControllerBase::OnClickedAd(ICreativeAdapter& /*creativeAdapter*/) {
  AdLogger::Trace(LOG_TAG, "OnClickedAd");
}
void InterstitialControllerBase::OnAdResized() { AdLogger::Trace(LOG_TAG, "OnAdResized"); }
void InterstitialControllerBase::OnReceivedIlrd() { AdLogger::Trace(LOG_TAG, "OnReceivedIlrd"); }
bool InterstitialControllerBase::IsCloseAllowed() {
  AdLogger::Trace(LOG_TAG, "IsCloseAllowed");
  return closeAllowed;
}
void InterstitialControllerBase::SetCloseAllowed() { AdLogger::Trace(LOG_TAG, "SetCloseAllowed"); }
void InterstitialControllerBase::RestartCloseDelay() { AdLogger::Trace(LOG_TAG, "RestartCloseDelay"); }
void InterstitialControllerBase::PauseCloseDelayTimer() { AdLogger::Trace(LOG_TAG, "PauseCloseDelayTimer"); }
void InterstitialControllerBase::ResumeCloseDelayTimer() { AdLogger::Trace(LOG_TAG, "ResumeCloseDelayTimer"); }
void InterstitialControllerBase::OnAdCollapsed() { AdLogger::Trace(LOG_TAG, "OnAdCollapsed"); }
void InterstitialControllerBase::OnIncentivizedAdCredit() { AdLogger::Trace(LOG_TAG, "OnIncentivizedAdCredit"); }
void InterstitialControllerBase::OnClosedAd(ICreativeAdapter& /*creativeAdapter*/) {
  AdLogger::Trace(LOG_TAG, "OnClosedAd");
}
void InterstitialControllerBase::OnCreativeAdapterRequestClose(ICreativeAdapter& /*creativeAdapter*/) {
  AdLogger::Trace(LOG_TAG, "OnCreativeAdapterRequestClose");
}

void InterstitialControllerBase::OnAdContainerCreated(const std::shared_ptr<IAdContainer>& /*adContainer*/) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerCreated");
}
void InterstitialControllerBase::OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& /*adContainer*/) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerDestroyed");
}
void InterstitialControllerBase::OnAdContainerVisible(const std::shared_ptr<IAdContainer>& /*adContainer*/) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerVisible");
}
void InterstitialControllerBase::OnAdContainerHidden(const std::shared_ptr<IAdContainer>& /*adContainer*/) {
  AdLogger::Trace(LOG_TAG, "OnAdContainerHidden");
}
void InterstitialControllerBase::OnUserRequestedClose(const std::shared_ptr<IAdContainer>& /*adContainer*/) {
  AdLogger::Trace(LOG_TAG, "OnUserRequestedClose");
}

}  // namespace Qalvi::QADE
