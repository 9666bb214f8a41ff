/*
 * Turns an object's JSON members into text and reads them back. ToJson and PopulateFromJson catch
 * a failure, log it and answer with none or false, while FromJson lets it reach the caller.
 */
#include "Source/Framework/Core/Infra/SerializableBaseObject.h"

#include <exception>
#include <typeinfo>

#include "Base/TypeName.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Infra {

std::optional<std::string> SerializableBaseObject::ToJson() const {
  try {
    // The dump call throws on a string that is not valid UTF-8, so text content alone can lead to
    // the handler below.
    return nlohmann::ordered_json(static_cast<const JsonMembers&>(*this)).dump();
  } catch (...) {
    // The typeid of a polymorphic object gives its most derived class, so the record is logged
    // under the concrete type.
    Logging::Logger::Factory::Create(typeid(*this))
        .Error("Unable to serialize object type {0}", sys::DynamicTypeName(*this), std::current_exception());
    return std::nullopt;
  }
}

SerializableBaseObject& SerializableBaseObject::FromJson(std::string_view value) {
  FillFromJsonText(value);
  return *this;
}

bool SerializableBaseObject::PopulateFromJson(std::string_view json) {
  try {
    FromJson(json);
    return true;
  } catch (...) {
    Logging::Logger::Factory::Create(typeid(*this))
        .Error("An exception occured during populating from JSON.", std::current_exception());
    return false;
  }
}

}  // namespace TovelGames::Framework::Core::Infra
