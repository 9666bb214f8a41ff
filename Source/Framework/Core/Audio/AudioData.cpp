/*
 * Load turns the JSON asset into a list of effect and clip names, and GetEffectClip searches that
 * list from the front for each play. The audio itself is loaded later, when an entry is first
 * asked for its clip.
 */
#include "Source/Framework/Core/Audio/AudioData.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Console.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Audio/Effect.h"

namespace TovelGames::Framework::Core::Audio {
namespace {

constexpr std::string_view kAssetName = "AudioData";

// The upper bound of Range is exclusive: a draw of 3 from 1 to 6 turns "MERGE" into "MERGE3". Only
// the two names tested here are varied, so "MERGE_CHAIN_2_2" asked for directly stays itself.
std::string ResolveVariant(std::string_view effect) {
  if (effect == Effect::MERGE) return std::string(Effect::MERGE) + std::to_string(stavo::Random::Range(1, 7));
  if (effect == Effect::MERGE_CHAIN_2_1) return "MERGE_CHAIN_2_" + std::to_string(stavo::Random::Range(1, 4));
  return std::string(effect);
}

}  // namespace

std::shared_ptr<const stavo::AudioClip> AudioInfo::Clip() const {
  // The outer optional records that loading was tried, so a clip that came back null is kept as
  // null and not loaded again on each play.
  if (!clip_) clip_ = stavo::AudioClip::Load(clipName);
  return *clip_;
}

AudioData AudioData::Load() {
  AudioData data;
  const auto text = stavo::Engine::Current().GetResources().LoadText(kAssetName);
  if (!text) {
    stavo::Console::LogError("The asset \"AudioData\" is missing: sound effects stay silent.");
    return data;
  }
  try {
    const auto asset = nlohmann::json::parse(*text);
    for (const auto& entry : asset.at("info")) {
      AudioInfo& added = data.info.emplace_back();
      added.effect = entry.at("effect").get<std::string>();
      added.clipName = entry.at("clip").get<std::string>();
    }
  } catch (const nlohmann::json::exception& error) {
    stavo::Console::LogError(std::string("The asset \"AudioData\" is unreadable: ") + error.what());
    // A bad entry discards the whole list: if the third lacks "clip", the two complete entries go
    // along with the half-filled one.
    data.info.clear();
  }
  return data;
}

std::shared_ptr<const stavo::AudioClip> AudioData::GetEffectClip(std::string_view effect) const {
  // Returning before the search keeps this effect silent even if the asset lists a clip for it.
  if (effect == Effect::NEW_PIECE) return nullptr;
  const std::string name = ResolveVariant(effect);
  for (const auto& entry : info) {
    if (entry.effect == name) return entry.Clip();
  }
  return nullptr;
}

}  // namespace TovelGames::Framework::Core::Audio
