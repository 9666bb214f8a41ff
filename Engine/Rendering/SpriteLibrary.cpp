/*
 * Reads sprite pictures and their settings from assets and keeps both for its lifetime. Load
 * answers from its cache or decodes the picture, and asks SettingsOf only when there is one.
 * SettingsOf parses the shared settings asset on its first call, so later edits to either asset go
 * unnoticed.
 */
#include "Engine/Rendering/SpriteLibrary.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Console.h"
#include "Engine/Resources/Resources.h"

namespace stavo {
namespace {

constexpr std::string_view kSettingsAsset = "Sprites/Sprites.json";

std::optional<float> NumberAt(const nlohmann::json& list, std::size_t index) {
  // A short list or a wrong type counts as absent for that place alone: a pivot of [0.2] becomes
  // (0.2, 0.5).
  if (!list.is_array() || list.size() <= index || !list[index].is_number()) return std::nullopt;
  return list[index].get<float>();
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view name, const Resources& resources) {
  if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
  const std::string key(name);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = key;
  auto bytes = resources.LoadBytes("Sprites/" + key + ".png");
  const auto texture = bytes ? Texture2D::FromImageBytes(std::move(*bytes), key) : nullptr;
  if (texture && !texture->name().empty()) {
    const Settings& settings = SettingsOf(key, resources);
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->pivot = settings.pivot;
    sprite->pixelsPerUnit = settings.pixelsPerUnit;
    sprite->border = settings.border;
  } else {
    Console::LogWarning("The sprite \"" + key + "\" has no picture in Sprites/; it is drawn as a plain rectangle.");
  }
  // A sprite without picture is stored too, so a missing name is looked up and warned about only
  // once.
  loaded_.emplace(key, sprite);
  return sprite;
}

const SpriteLibrary::Settings& SpriteLibrary::SettingsOf(const std::string& name, const Resources& resources) {
  // The map is put in place before reading, so a missing or malformed asset leaves it empty and is
  // not tried again.
  if (!settings_) {
    settings_.emplace();
    const auto text = resources.LoadText(kSettingsAsset);
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // gets the warning below. A missing asset yields null and stays silent.
    const nlohmann::json all = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (text && !all.is_object()) Console::LogWarning("The sprite settings in Sprites/Sprites.json are not a JSON object.");
    if (all.is_object()) {
      for (const auto& [spriteName, entry] : all.items()) {
        if (!entry.is_object()) continue;
        Settings settings;
        const auto pivot = entry.value("pivot", nlohmann::json());
        settings.pivot = {NumberAt(pivot, 0).value_or(0.5f), NumberAt(pivot, 1).value_or(0.5f)};
        const auto ppu = entry.value("pixelsPerUnit", nlohmann::json());
        // Zero, negative or non-numeric values keep the default of 100.
        if (ppu.is_number() && ppu.get<float>() > 0) settings.pixelsPerUnit = ppu.get<float>();
        const auto border = entry.value("border", nlohmann::json());
        settings.border = {NumberAt(border, 0).value_or(0), NumberAt(border, 1).value_or(0),
                           NumberAt(border, 2).value_or(0), NumberAt(border, 3).value_or(0)};
        settings_->emplace(spriteName, settings);
      }
    }
  }
  // Static because a reference to it is returned and must outlive the call.
  static const Settings kDefaults;
  const auto found = settings_->find(name);
  return found == settings_->end() ? kDefaults : found->second;
}

}  // namespace stavo
