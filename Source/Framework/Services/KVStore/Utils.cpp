/*
 * Formats a request or a response as multi-line log text, with a heading line followed by one
 * indented line per field.
 */
#include "Source/Framework/Services/KVStore/Utils.h"

namespace TovelGames::Framework::Services::KVStore {
namespace {

// Starts with the line break, so the finished text has none at its end. The label brings its own
// spacing: "-- Key  : " with "k" gives a new line, a tab and "-- Key  : k".
std::string Line(std::string_view label, std::string_view value) {
  return "\n\t" + std::string(label) + std::string(value);
}

}  // namespace

std::string Utils::CreateRequestLogString(std::string_view serviceName, std::string_view httpMethod,
                                          std::string_view contextNamespace, std::string_view variantKey,
                                          std::string_view key, std::string_view sdkVersion) {
  return "Calling service " + std::string(serviceName) + Line("-- HTTP Method  :  ", httpMethod) +
         Line("-- ContextNamespace  : ", contextNamespace) + Line("-- VariantKey  : ", variantKey) +
         Line("-- Key  : ", key) + Line("-- SDKVersion   : ", sdkVersion);
}

// Puts responseData in whole, so line breaks inside it appear unindented.
std::string Utils::CreateResponseLogString(std::string_view serviceName, std::string_view httpMethod,
                                           std::string_view responseData, std::string_view sdkVersion) {
  return "Response to service " + std::string(serviceName) + Line("-- HTTP Method  :  ", httpMethod) +
         Line("-- ResponseData : ", responseData) + Line("-- SDKVersion   : ", sdkVersion);
}

}  // namespace TovelGames::Framework::Services::KVStore
