/*
 * Turns a screen type into text by using its number as an index into a name table.
 */
#include "Game/Shell/Menus/MenuType.h"

#include <array>
#include <string_view>

namespace Plovix::Shell::MenuSystem {

std::string ToString(MenuType type) {
  // Entries stand in the order of the enum values 0 to 24; a new member needs its name at the same
  // position.
  static constexpr std::array<std::string_view, 25> names{
      "Main",         "Settings",      "InGame",         "Pause",
      "GameOver",     "VideoRequest",  "FBFriends",      "Store",
      "BoosterRequest", "InGameStore", "Reward",         "RewardedVideo",
      "GenericPopup", "AboutUs",       "Language",       "MTutorialPopup",
      "CoinInformationPopup", "BoosterTutorialPopup", "PlovixInformationPopup", "StarterPack",
      "LevelInformationPopup", "RewardedVideoPopup", "RewardedVideoLitePopup", "Levels",
      "PurchaseInformation"};
  const auto value = static_cast<std::int32_t>(type);
  // GameOver (4) gives "GameOver"; 25 lies past the table and gives "25".
  if (value < 0 || value >= static_cast<std::int32_t>(names.size())) return std::to_string(value);
  return std::string(names[static_cast<std::size_t>(value)]);
}

}  // namespace Plovix::Shell::MenuSystem
