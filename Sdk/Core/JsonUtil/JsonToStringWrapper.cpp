/*
 * Serializes the held map afresh on each call, keeping no text.
 */
#include "Sdk/Core/JsonUtil/JsonToStringWrapper.h"

#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::Core::JsonUtil {

std::string JsonToStringWrapper::ToString() const { return PlainJson::Serialize(sys::Object(json), true); }

}  // namespace Qalvi::Core::JsonUtil
