#pragma once
// What a web request uploads and where its answer goes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/OrderedMap.h"

namespace stavo {

// Header names and values in the order set or received.
using WebHeaders = sys::OrderedMap<std::string, std::string>;

// The bytes to send, as they are; sent with their length (never chunked).
class UploadHandlerRaw {
 public:
  explicit UploadHandlerRaw(std::vector<std::uint8_t> data) : data_(std::move(data)) {}
  const std::vector<std::uint8_t>& data() const { return data_; }
  // Sent as "Content-Type" unless the request sets that header itself; none by default.
  const std::optional<std::string>& contentType() const { return contentType_; }
  void SetContentType(std::optional<std::string> contentType) { contentType_ = std::move(contentType); }

 private:
  std::vector<std::uint8_t> data_;
  std::optional<std::string> contentType_;
};

// Keeps the whole answer body in memory.
class DownloadHandlerBuffer {
 public:
  const std::vector<std::uint8_t>& data() const { return data_; }
  // The body as UTF-8 text, byte for byte.
  std::string text() const { return {data_.begin(), data_.end()}; }
  void Append(const char* bytes, std::size_t count) { data_.insert(data_.end(), bytes, bytes + count); }
  // A redirect or a retried attempt starts the body afresh.
  void Clear() { data_.clear(); }

 private:
  std::vector<std::uint8_t> data_;
};

}  // namespace stavo
