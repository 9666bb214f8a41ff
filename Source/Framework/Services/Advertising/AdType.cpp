#include "Source/Framework/Services/Advertising/AdType.h"

#include <array>

#include "Source/Framework/Services/Advertising/AdSlot/AdSlotDefinition.h"

namespace TovelGames::Framework::Services::Advertising {

const char* NameOf(AdType type) {
  static constexpr std::array<const char*, 5> names = {"BannerAd", "InterstitialAd", "PrestitialAd", "RewardedAd",
                                                       "CustomContent"};
  const auto index = static_cast<std::size_t>(type);
  return index < names.size() ? names[index] : "Unknown";
}

const char* NameOf(AdSlotPickBehavior behavior) {
  static constexpr std::array<const char*, 4> names = {"Randomized", "Ordered", "AlwaysFirst", "Weighted"};
  const auto index = static_cast<std::size_t>(behavior);
  return index < names.size() ? names[index] : "Unknown";
}

}  // namespace TovelGames::Framework::Services::Advertising
