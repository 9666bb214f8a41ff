// The facade's per-slot ad operations, one family per ad kind.
#include "Sdk/Ads/Integration/QADEManager.h"

#include <string>

namespace Qalvi::QADE {

void QADEManager::CreateBannerAd(const std::string&, BannerPosition, bool) {}
void QADEManager::ShowBannerAd(const std::string&) {}
void QADEManager::HideBannerAd(const std::string&) {}
void QADEManager::DestroyBannerAd(const std::string&) {}
bool QADEManager::IsBannerAdExists(const std::string&) const { return false; }
void QADEManager::PrecacheInterstitialAd(const std::string&) {}
void QADEManager::PrecachePrestitialAd(const std::string&) {}
void QADEManager::PrecacheRewardedAd(const std::string&) {}
void QADEManager::ShowInterstitialAd(const std::string&, const SurfaceName&) {}
void QADEManager::ShowRewardedAd(const std::string&, const SurfaceName&) {}
void QADEManager::ShowPrestitialAd(const std::string&) {}
void QADEManager::DestroyInterstitialAd(const std::string&) {}
void QADEManager::DestroyPrestitialAd(const std::string&) {}
void QADEManager::DestroyRewardedAd(const std::string&) {}
bool QADEManager::IsInterstitialAdExists(const std::string&) const { return false; }
bool QADEManager::IsPrestitialAdExists(const std::string&) const { return false; }
bool QADEManager::IsRewardedAdExists(const std::string&) const { return false; }
std::shared_ptr<const InterstitialAd> QADEManager::GetInterstitialAd(const std::string&) const { return nullptr; }
std::shared_ptr<const PrestitialAd> QADEManager::GetPrestitialAd(const std::string&) const { return nullptr; }
std::shared_ptr<const RewardedAd> QADEManager::GetRewardedAd(const std::string&) const { return nullptr; }
std::optional<BrandedHudIcon> QADEManager::GetInterstitialBrandedHudIcon(const std::string&) const {
  return std::nullopt;
}
std::optional<BrandedHudIcon> QADEManager::GetRewardedAdBrandedHudIcon(const std::string&) const {
  return std::nullopt;
}
void QADEManager::DidPromptRewardedAd(const std::string&, const SurfaceName&) {}
void QADEManager::DidPromptAcceptRewardedAd(const std::string&, const SurfaceName&) {}
void QADEManager::DidSurfaceRewardedAd(const std::string&, const SurfaceName&) {}
void QADEManager::DidSurfaceClickRewardedAd(const std::string&, const SurfaceName&) {}
void QADEManager::DidNotOfferAdRewardedAd(const std::string&) {}
void QADEManager::LoadCustomContentLoader(const std::string&) {}
void QADEManager::DestroyCustomContentLoader(const std::string&) {}
bool QADEManager::IsCustomContentExists(const std::string&) const { return false; }

}  // namespace Qalvi::QADE
