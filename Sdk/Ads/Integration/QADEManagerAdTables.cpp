// The facade's ad tables: process-wide, like the facade itself.
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE {

QADEManager::AdTable<BannerAd>& QADEManager::BannerAds() {
  static AdTable<BannerAd> table;
  return table;
}

std::optional<QADEManager::AdTable<InterstitialAd>>& QADEManager::InterstitialAds() {
  static std::optional<AdTable<InterstitialAd>> table;
  return table;
}

std::optional<QADEManager::AdTable<PrestitialAd>>& QADEManager::PrestitialAds() {
  static std::optional<AdTable<PrestitialAd>> table;
  return table;
}

std::optional<QADEManager::AdTable<RewardedAd>>& QADEManager::RewardedAds() {
  static std::optional<AdTable<RewardedAd>> table;
  return table;
}

std::optional<QADEManager::AdTable<DynamicAdPlacement>>& QADEManager::DAPs() {
  static std::optional<AdTable<DynamicAdPlacement>> table;
  return table;
}

std::optional<QADEManager::AdTable<CustomContentLoader>>& QADEManager::CustomContentLoaders() {
  static std::optional<AdTable<CustomContentLoader>> table;
  return table;
}

}  // namespace Qalvi::QADE
