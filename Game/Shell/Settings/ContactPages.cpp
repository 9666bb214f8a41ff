/*
 * Loads a JSON asset and turns it into the three contact strings. Load fetches the text and hands
 * it to Parse, which can also be used alone on JSON from elsewhere.
 */
#include "Game/Shell/Settings/ContactPages.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Shell {
namespace {

constexpr const char* kAssetName = "ContactPages";

const TovelGames::Framework::Core::Logging::Logger& logger() {
  return TovelGames::Framework::Core::Logging::Logger::Factory::Create<ContactPages>();
}

}  // namespace

ContactPages ContactPages::Load() {
  const std::optional<std::string> text = stavo::Engine::Current().GetResources().LoadText(kAssetName);
  if (!text) {
    logger().Error("The contact pages asset '{0}' is missing.", kAssetName);
    return {};
  }
  return Parse(*text);
}

ContactPages ContactPages::Parse(const std::string& json) {
  // With exceptions off, malformed text yields a discarded value, which is not an object, so the
  // next check covers both cases.
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object()) {
    logger().Error("The contact pages are not a JSON object.");
    return {};
  }
  const auto text = [&document](const char* key) {
    const auto found = document.find(key);
    if (found != document.end() && found->is_string()) return found->get<std::string>();
    logger().Error("The contact page '{0}' is missing or not a text.", key);
    return std::string();
  };
  // Each key is read on its own, so one bad entry leaves the others intact. The order must follow
  // the fields of the struct.
  return {text("supportEmail"), text("facebookPage"), text("twitterPage")};
}

}  // namespace Plovix::Shell
