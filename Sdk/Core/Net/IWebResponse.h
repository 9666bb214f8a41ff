#pragma once
// An HTTP answer as the SDK reads it.

#include <cstdint>
#include <optional>
#include <string>

#include "Sdk/Core/Net/HtmlStatus.h"
#include "Sdk/Core/Net/WebTypes.h"

namespace Qalvi::Core::Net {

class IWebResponse {
 public:
  virtual ~IWebResponse() = default;
  virtual const std::optional<std::string>& Text() const = 0;
  virtual const std::optional<ByteArray>& Bytes() const = 0;
  virtual std::int32_t Status() const = 0;
  virtual const std::optional<StringMap>& Headers() const = 0;
  // Compares names without regard to case.
  virtual std::optional<std::string> GetHeader(const std::string& headerName) const = 0;
  virtual Net::HtmlStatus HtmlStatus() const = 0;
  virtual Net::HtmlStatusCategory HtmlStatusCategory() const = 0;
  // For logs.
  virtual std::string ToString() const = 0;
};

}  // namespace Qalvi::Core::Net
