#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Network {

void RequireJsonObject(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw sys::FormatException(std::string("Expected a JSON object, found ") + json.type_name());
}

void ThrowNumberOutOfRange(std::string_view name) {
  throw sys::FormatException("The number of member " + std::string(name) + " is outside its field's range");
}

}  // namespace TovelGames::Framework::Core::Network
