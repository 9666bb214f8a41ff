#pragma once
// The one exception of the reader's syntax errors: the message, where it happened and the text of the
// token being read.

#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/JsonUtil/TextLocation.h"

namespace Qalvi::Core::JsonUtil {

class ParseException : public sys::Exception {
 public:
  ParseException(std::string message, TextLocation location, std::string lastToken)
      : sys::Exception(std::move(message)), location_(std::move(location)), lastToken_(std::move(lastToken)) {}

  std::string TypeFullName() const override { return "Qalvi.Core.JsonUtil.ParseException"; }

  const TextLocation& Location() const { return location_; }
  const std::string& LastToken() const { return lastToken_; }

 private:
  TextLocation location_;
  std::string lastToken_;
};

}  // namespace Qalvi::Core::JsonUtil
