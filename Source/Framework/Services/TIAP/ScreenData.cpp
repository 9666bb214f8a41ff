/*
 * Turns a screening verdict into JSON and back, and into text for logs. The JSON holds the
 * features as their number, so unnamed bits survive a round trip.
 */
#include "Source/Framework/Services/TIAP/ScreenData.h"

#include "Base/Format.h"
#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

namespace TovelGames::Framework::Services::TIAP {

namespace {

std::string FlagNames(BlockingFeatures features) {
  if (features == BlockingFeatures::Allowed) return "Allowed";
  std::string names;
  for (const auto& [flag, name] : {std::pair{BlockingFeatures::IAP, "IAP"}, std::pair{BlockingFeatures::LootBox, "LootBox"}}) {
    if (!HasFlag(features, flag)) continue;
    if (!names.empty()) names += ", ";
    names += name;
  }
  // Masks off the two named bits. For 5 this leaves 4, so the text becomes "5" rather than "IAP"
  // with the unknown bit dropped.
  const auto unnamed = static_cast<std::int32_t>(features) & ~3;
  if (unnamed != 0) names = std::to_string(static_cast<std::int32_t>(features));
  return names;
}

}  // namespace

std::string ScreenData::ToString() const {
  return sys::Format("ScreenData(ScreenAllowed={0}, BlockingFeatures={1})", ScreenAllowed, FlagNames(BlockingFeatures));
}

void ScreenData::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json["allowed"] = ScreenAllowed;
  json["blockingFeatures"] = static_cast<std::int32_t>(BlockingFeatures);
}

void ScreenData::ReadJsonMembers(const nlohmann::ordered_json& json) {
  Core::Network::RequireJsonObject(json);
  Core::Network::ReadMemberIfPresent(json, "allowed", ScreenAllowed);
  // Starts from the current value, so a missing member leaves the features as they were.
  std::int32_t features = static_cast<std::int32_t>(BlockingFeatures);
  Core::Network::ReadMemberIfPresent(json, "blockingFeatures", features);
  BlockingFeatures = static_cast<TIAP::BlockingFeatures>(features);
}

}  // namespace TovelGames::Framework::Services::TIAP
