#pragma once
// Reading the game's JSON data assets: the asset by name and the value shapes they share.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Base/Exception.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"

namespace Plovix::Game::AssetJson {

// The running engine's text asset parsed; throws sys::ArgumentException when it is missing and
// sys::FormatException when it is not JSON.
nlohmann::json Load(std::string_view assetName);
// Throws sys::FormatException naming the asset when the text is not JSON.
nlohmann::json Parse(std::string_view text, std::string_view assetName);

// [r, g, b] or [r, g, b, a] with 8-bit channels.
stavo::Color ColorOf(const nlohmann::json& value);
// [x, y] or [x, y, z].
stavo::Vector3 Vector3Of(const nlohmann::json& value);

[[noreturn]] void ThrowMalformed(std::string_view assetName, const std::string& reason);

// Runs `read` and turns a JSON access or shape error into sys::FormatException
// "The asset \"<name>\" is malformed: …".
template <class ReadFn>
auto Read(std::string_view assetName, ReadFn&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const nlohmann::json::exception& error) {
    ThrowMalformed(assetName, error.what());
  } catch (const sys::FormatException& error) {
    ThrowMalformed(assetName, error.Message());
  }
}

}  // namespace Plovix::Game::AssetJson
