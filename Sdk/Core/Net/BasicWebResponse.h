#pragma once
// The answer every client hands out: status, body and headers as received, with a case-insensitive
// header index. Immutable apart from the body's bytes, derived from the text once when none came.

#include <map>
#include <mutex>

#include "Sdk/Core/Net/IWebResponse.h"

namespace Qalvi::Core::Net {

class BasicWebResponse final : public IWebResponse {
 public:
  static constexpr std::size_t MaxLoggedBytes = 512;

  BasicWebResponse(std::int32_t status, std::optional<std::string> text, std::optional<ByteArray> bytes,
                   std::optional<StringMap> headers);

  const std::optional<std::string>& Text() const override { return text_; }
  const std::optional<ByteArray>& Bytes() const override;
  std::int32_t Status() const override { return status_; }
  const std::optional<StringMap>& Headers() const override { return headers_; }
  std::optional<std::string> GetHeader(const std::string& headerName) const override;
  Net::HtmlStatus HtmlStatus() const override { return HtmlStatusUtils::ToHtmlStatus(status_); }
  Net::HtmlStatusCategory HtmlStatusCategory() const override { return HtmlStatusUtils::ToHtmlStatusCategory(status_); }
  std::string ToString() const override;

 private:
  std::string BytesText() const;

  mutable std::optional<ByteArray> bytes_;
  mutable std::once_flag textBytesOnce_;
  std::map<std::string, std::string> lcHeaders_;
  std::optional<std::string> text_;
  std::int32_t status_;
  std::optional<StringMap> headers_;
};

}  // namespace Qalvi::Core::Net
