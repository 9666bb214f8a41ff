/*
 * Reads the merge levels from JSON, given as text or loaded by asset name; both ways go through
 * one conversion, which keeps the entries in file order.
 */
#include "Game/Core/MergeLevels/MergeLevel.h"

#include "Base/Format.h"
#include "Game/Core/Utils/AssetJson.h"

namespace Plovix::Game::MergeLevels {
namespace {

MergeLevelRoot FromAsset(const nlohmann::json& asset) {
  return AssetJson::Read(MergeLevelRoot::AssetName, [&] {
    MergeLevelRoot root;
    for (const auto& entry : asset.at("merge_levels")) {
      // A missing key makes at throw, so no level is added half filled.
      root.MergeLevels.push_back(
          {entry.at("start").get<std::int32_t>(), entry.at("random_piece_counts").get<std::vector<std::int32_t>>()});
    }
    return root;
  });
}

}  // namespace

std::string MergeLevel::ToString() const {
  // The counts show as a fixed type name: a Start of 5 gives "Start: 5, RandomPieceCounts:
  // System.Int32[]".
  return sys::Format("{0}: {1}, {2}: {3}", "Start", Start, "RandomPieceCounts", "System.Int32[]");
}

MergeLevelRoot MergeLevelRoot::Parse(std::string_view json) { return FromAsset(AssetJson::Parse(json, AssetName)); }

MergeLevelRoot MergeLevelRoot::Load() { return FromAsset(AssetJson::Load(AssetName)); }

}  // namespace Plovix::Game::MergeLevels
