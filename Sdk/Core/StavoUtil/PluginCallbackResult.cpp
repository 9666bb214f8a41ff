#include "Sdk/Core/StavoUtil/PluginCallbackResult.h"

#include <cstdio>

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::StavoUtil {

namespace {

using ErrorHandling::Preconditions;

std::string JsonText(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      case '\b': quoted += "\\b"; break;
      case '\f': quoted += "\\f"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

std::string JsonTextOrNull(const std::optional<std::string>& text) { return text ? JsonText(*text) : "null"; }

}  // namespace

PluginCallbackResult::PluginCallbackResult(const std::optional<std::string>& callbackId, sys::Object data,
                                           sys::Object error) {
  if (!Preconditions::NotNullOrEmpty(callbackId)) return;
  callbackId_ = callbackId;
  data_ = std::move(data);
  error_ = std::move(error);
}

std::optional<std::string> PluginCallbackResult::AsJsonString() const {
  if (!Preconditions::NotNull(data_)) return std::nullopt;
  return "{\"callbackId\":" + JsonTextOrNull(callbackId_) + ",\"data\":" + JsonTextOrNull(DataAsString()) +
         ",\"error\":" + JsonTextOrNull(ErrorAsString()) + "}";
}

std::optional<std::string> PluginCallbackResult::AsString(const sys::Object& value) {
  const auto* text = value.As<std::string>();
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

Util::LooseMapPtr PluginCallbackResult::AsDictionary(const sys::Object& value) {
  const auto* map = value.As<Util::LooseMapPtr>();
  return map ? *map : nullptr;
}

Util::LooseListPtr PluginCallbackResult::AsList(const sys::Object& value) {
  const auto* list = value.As<Util::LooseListPtr>();
  return list ? *list : nullptr;
}

}  // namespace Qalvi::Core::StavoUtil
