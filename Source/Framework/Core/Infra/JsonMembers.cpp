/*
 * Connects JsonMembers objects to JSON text and to the library's conversions, leaving the members
 * themselves to the virtual read and write methods.
 */
#include "Source/Framework/Core/Infra/JsonMembers.h"

#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Json/JsonConvert.h"

namespace TovelGames::Framework::Core::Infra {

void JsonMembers::FillFromJsonText(std::string_view value) {
  try {
    // The whole text is parsed before any member is read, so malformed text leaves the object
    // unchanged.
    ReadJsonMembers(nlohmann::ordered_json::parse(value));
  } catch (...) {
    throw TVExceptionHelper::CreateException(TVCoreErrors::JsonParseError,
                                             Json::WithoutInputText(std::current_exception()));
  }
}

void to_json(nlohmann::ordered_json& json, const JsonMembers& object) {
  // Starting from an object makes a message without members "{}" and not null.
  json = nlohmann::ordered_json::object();
  object.WriteJsonMembers(json);
}

}  // namespace TovelGames::Framework::Core::Infra
