#pragma once
// A native plug-in's answer to one registered callback: the callback's id and the answer's data and
// error, each any JSON value (none, bool, number, text, Util::LooseMapPtr or Util::LooseListPtr).

#include <optional>
#include <string>

#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::Core::StavoUtil {

class PluginCallbackResult {
 public:
  // Without an id (none or empty) nothing is kept: id, data and error all stay none.
  PluginCallbackResult(const std::optional<std::string>& callbackId, sys::Object data, sys::Object error = {});

  const std::optional<std::string>& CallbackId() const { return callbackId_; }
  const sys::Object& Data() const { return data_; }
  const sys::Object& Error() const { return error_; }

  // The value when it has that shape, else none.
  std::optional<std::string> DataAsString() const { return AsString(data_); }
  Util::LooseMapPtr DataAsDictionary() const { return AsDictionary(data_); }
  Util::LooseListPtr DataAsList() const { return AsList(data_); }
  std::optional<std::string> ErrorAsString() const { return AsString(error_); }
  Util::LooseMapPtr ErrorAsDictionary() const { return AsDictionary(error_); }
  Util::LooseListPtr ErrorAsList() const { return AsList(error_); }

  bool HasError() const { return !error_.IsNull(); }

  // {"callbackId": …, "data": …, "error": …} with data and error as text or null; none without data.
  std::optional<std::string> AsJsonString() const;
  // AsJsonString, empty without data.
  std::string ToString() const { return AsJsonString().value_or(std::string()); }

 private:
  static std::optional<std::string> AsString(const sys::Object& value);
  static Util::LooseMapPtr AsDictionary(const sys::Object& value);
  static Util::LooseListPtr AsList(const sys::Object& value);

  std::optional<std::string> callbackId_;
  sys::Object data_;
  sys::Object error_;
};

}  // namespace Qalvi::Core::StavoUtil
