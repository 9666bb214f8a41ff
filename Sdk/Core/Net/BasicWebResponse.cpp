/*
 * Keeps a received answer as given and adds a lower-cased header index, built in the constructor
 * and searched by GetHeader, and the body's bytes, settled by the first call of Bytes. ToString
 * lists headers, status and body, with a hex dump in place of the text for images.
 */
#include "Sdk/Core/Net/BasicWebResponse.h"

#include <cstdio>
#include <utility>

namespace Qalvi::Core::Net {

BasicWebResponse::BasicWebResponse(std::int32_t status, std::optional<std::string> text,
                                   std::optional<ByteArray> bytes, std::optional<StringMap> headers)
    : bytes_(std::move(bytes)), text_(std::move(text)), status_(status), headers_(std::move(headers)) {
  // Reads the member, since the parameter of similar name has been moved from.
  if (!headers_) return;
  // Of names that differ only by case, the later one overwrites the earlier in this index.
  for (const auto& [name, value] : *headers_) lcHeaders_[LowerAscii(name)] = value;
}

const std::optional<ByteArray>& BasicWebResponse::Bytes() const {
  // Decided once, so every read returns the same array.
  std::call_once(textBytesOnce_, [this] {
    // With neither bytes nor text, the result stays empty.
    if (!bytes_ && text_) bytes_ = Utf8Bytes(*text_);
  });
  return bytes_;
}

std::optional<std::string> BasicWebResponse::GetHeader(const std::string& headerName) const {
  const auto found = lcHeaders_.find(LowerAscii(headerName));
  if (found == lcHeaders_.end()) return std::nullopt;
  return found->second;
}

std::string BasicWebResponse::BytesText() const {
  const auto& bytes = Bytes();
  if (!bytes || bytes->empty()) return "response.BytesCount = 0\n";
  std::string text = "response.BytesCount = " + std::to_string(bytes->size()) + "\nresponse.Bytes = [";
  const std::size_t shown = std::min(bytes->size(), MaxLoggedBytes);
  for (std::size_t i = 0; i < shown; ++i) {
    char pair[4];
    // Each byte takes two digits, so 0x0A and 0x1F come out as "0A-1F".
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>((*bytes)[i]));
    if (i > 0) text += '-';
    text += pair;
  }
  // A body of 600 bytes shows 512 and then the dots; one of exactly 512 shows no dots.
  text += bytes->size() > MaxLoggedBytes ? " . . . ]\n" : "]\n";
  return text;
}

std::string BasicWebResponse::ToString() const {
  std::string text;
  bool image = false;
  if (headers_) {
    for (const auto& [name, value] : *headers_) text += "response.header: " + name + " = " + value + "\n";
    if (const std::string* type = headers_->Find("Content-Type")) image = LowerAscii(*type).starts_with("image");
  }
  text += "response.Status = " + std::to_string(status_) + "\n";
  if (image) return text + BytesText();
  return text + "response.Text = " + text_.value_or("") + "\n";
}

}  // namespace Qalvi::Core::Net
