/*
 * Writes the log records for conversions that failed in the header's templates, through one shared
 * logger.
 */
#include "Source/Framework/Core/Json/JsonExtensions.h"

#include "Base/Utf16.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Json {

namespace {

// Created at the first failure; a function-local static is initialized once even when threads race
// to it.
const Logging::Logger& Log() {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<JsonExtensions>();
  return logger;
}

}  // namespace

void JsonExtensions::LogDeserializeFailure(const std::string& typeName, std::string_view data,
                                           const std::exception_ptr& error) {
  // The length counts UTF-16 units, not bytes: "é" is two bytes in UTF-8 but counts as 1. Length
  // and MD5 let a known input be matched to the record without showing it.
  Log().Error("Unable to deserialize json string into {0}: length {1}, MD5 {2}", typeName, sys::Utf16Length(data),
              Crypto::CryptoExtensions::ToMD5(data), WithoutInputText(error));
}

void JsonExtensions::LogSerializeFailure(const std::string& typeName, const std::exception_ptr& error) {
  Log().Error("Unable to serialize object type {0}", typeName, error);
}

}  // namespace TovelGames::Framework::Core::Json
