/*
 * Turns a combination of notification flags into text by testing each bit of a fixed table in
 * ascending order.
 */
#include "Source/Framework/Services/Advertising/AdTypes/RewardedAdNotificationType.h"

#include <array>
#include <utility>

namespace TovelGames::Framework::Services::Advertising::AdTypes {

std::string NameOf(RewardedAdNotificationType flags) {
  using Bits = std::int32_t;
  static constexpr std::array<std::pair<Bits, const char*>, 5> names = {{{1, "DidPrompt"},
                                                                         {2, "DidPromptAccept"},
                                                                         {4, "DidSurface"},
                                                                         {8, "DidSurfaceClick"},
                                                                         {16, "DidNotOfferAd"}}};
  const auto bits = static_cast<Bits>(flags);
  // Collects the bits that found a name, so that the end can tell whether any were left over. 5
  // matches 1 and 4 and gives "DidPrompt, DidSurface"; 33 matches only 1, so named is 1, not 33,
  // and the result is "33"; 0 gives "0".
  Bits named = 0;
  std::string text;
  for (const auto& [bit, name] : names) {
    if ((bits & bit) == 0) continue;
    if (!text.empty()) text += ", ";
    text += name;
    named |= bit;
  }
  // Like the class library, a value with bits no name covers prints as its number.
  return named == bits && bits != 0 ? text : std::to_string(bits);
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
