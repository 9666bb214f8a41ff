#include "Source/Framework/Core/Network/RestCommon/JsonMemberRead.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Network {

void RequireJsonObject(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw sys::FormatException(std::string("Expected a JSON object, found ") + json.type_name());
}

}  // namespace TovelGames::Framework::Core::Network
