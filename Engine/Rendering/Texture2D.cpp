#include "Engine/Rendering/Texture2D.h"

#include <optional>
#include <utility>

namespace stavo {
namespace {

struct Size {
  int width;
  int height;
};

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// The IHDR chunk follows the signature at once.
std::optional<Size> PngSize(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24) return std::nullopt;
  for (std::size_t i = 0; i < sizeof kSignature; ++i) {
    if (bytes[i] != kSignature[i]) return std::nullopt;
  }
  if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, 16, 4);
  const std::uint32_t height = BigEndian(bytes, 20, 4);
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the segments up to the first start-of-frame marker.
std::optional<Size> JpegSize(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = bytes[at + 1];
    const std::size_t length = BigEndian(bytes, at + 2, 2);
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      const int height = static_cast<int>(BigEndian(bytes, at + 5, 2));
      const int width = static_cast<int>(BigEndian(bytes, at + 7, 2));
      if (width == 0 || height == 0) return std::nullopt;
      return Size{width, height};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const Texture2D> Texture2D::FromImageBytes(const std::vector<std::uint8_t>& bytes, std::string name) {
  std::optional<Size> size = PngSize(bytes);
  if (!size) size = JpegSize(bytes);
  if (!size) return std::shared_ptr<const Texture2D>(new Texture2D("", PlaceholderSize, PlaceholderSize, {}));
  return std::shared_ptr<const Texture2D>(new Texture2D(std::move(name), size->width, size->height, bytes));
}

}  // namespace stavo
