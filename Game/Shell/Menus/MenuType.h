#pragma once
// The screens of the screen stack; each screen registers under one of these.

#include <cstdint>
#include <string>

namespace Plovix::Shell::MenuSystem {

enum class MenuType : std::int32_t {
  Main = 0,
  Settings = 1,
  InGame = 2,
  Pause = 3,
  GameOver = 4,
  VideoRequest = 5,
  FBFriends = 6,
  Store = 7,
  BoosterRequest = 8,
  InGameStore = 9,
  Reward = 10,
  RewardedVideo = 11,
  GenericPopup = 12,
  AboutUs = 13,
  Language = 14,
  MTutorialPopup = 15,
  CoinInformationPopup = 16,
  BoosterTutorialPopup = 17,
  PlovixInformationPopup = 18,
  StarterPack = 19,
  LevelInformationPopup = 20,
  RewardedVideoPopup = 21,
  RewardedVideoLitePopup = 22,
  Levels = 23,
  PurchaseInformation = 24,
};

// The member's name; the number for a value that names no member.
std::string ToString(MenuType type);

}  // namespace Plovix::Shell::MenuSystem
