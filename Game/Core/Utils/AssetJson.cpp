/*
 * Loads text assets, parses them as JSON and converts the shapes they share. Load fetches the text
 * and leaves the rest to Parse. The converters do not know which asset they read, so their errors
 * carry no asset name until Read, in the header, catches and rewords them.
 */
#include "Game/Core/Utils/AssetJson.h"

#include <cstdint>
#include <optional>

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"

namespace Plovix::Game::AssetJson {
namespace {

std::uint8_t Channel(const nlohmann::json& value) {
  const int channel = value.get<int>();
  // Checked while still an int: the cast to eight bits would turn 256 into 0 and -1 into 255.
  if (channel < 0 || channel > 255) throw sys::FormatException("A colour channel is outside 0..255.");
  return static_cast<std::uint8_t>(channel);
}

}  // namespace

void ThrowMalformed(std::string_view assetName, const std::string& reason) {
  throw sys::FormatException("The asset \"" + std::string(assetName) + "\" is malformed: " + reason);
}

nlohmann::json Parse(std::string_view text, std::string_view assetName) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // ThrowMalformed never returns, so the function needs no return value after the catch.
    ThrowMalformed(assetName, error.what());
  }
}

nlohmann::json Load(std::string_view assetName) {
  const std::optional<std::string> text = stavo::Engine::Current().GetResources().LoadText(assetName);
  // Only an absent asset ends here. An empty one is present and fails in Parse as malformed.
  if (!text) throw sys::ArgumentException("The asset \"" + std::string(assetName) + "\" is missing.");
  return Parse(*text, assetName);
}

stavo::Color ColorOf(const nlohmann::json& value) {
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
    throw sys::FormatException("A colour is [r, g, b] or [r, g, b, a].");
  }
  // Without a fourth number the colour is opaque: [255, 0, 0] gets alpha 255.
  return stavo::Color::FromRgb8(Channel(value[0]), Channel(value[1]), Channel(value[2]),
                                value.size() == 4 ? Channel(value[3]) : 255);
}

stavo::Vector3 Vector3Of(const nlohmann::json& value) {
  if (!value.is_array() || (value.size() != 2 && value.size() != 3)) {
    throw sys::FormatException("A vector is [x, y] or [x, y, z].");
  }
  return {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
}

}  // namespace Plovix::Game::AssetJson
