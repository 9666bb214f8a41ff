#pragma once

#include <cstdint>

namespace TovelGames::Framework::Services::Advertising {

enum class AdType : std::int32_t { BannerAd = 0, InterstitialAd = 1, PrestitialAd = 2, RewardedAd = 3, CustomContent = 4 };

const char* NameOf(AdType type);

}  // namespace TovelGames::Framework::Services::Advertising
