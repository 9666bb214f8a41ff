/*
 * Turns image bytes or plain sizes into textures, and reads, writes, copies and encodes their
 * pixels. A PNG whose header gives an accepted size keeps its bytes in a decode function handed to
 * the Texture base, so its size is known before its pixels are; other input gets its pixels at
 * creation. Callers count rows from the bottom and the surface from the top, so GetPixel, SetPixel
 * and ReadPixels flip y. GetPixelBilinear relies on the clamping in GetPixel.
 */
#include "Engine/Rendering/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <optional>
#include <utility>

#include "Engine/Rendering/ColorBytes.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/RenderTexture.h"

namespace stavo {
namespace {

struct Size {
  int width;
  int height;
};

// Most significant byte first: 0x01, 0x2C gives 1 * 256 + 44 = 300. The caller makes sure that at
// + count stays within the bytes.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// The IHDR chunk follows the signature at once.
std::optional<Size> PngSize(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature 8, chunk length 4, chunk type 4, width 4 and height 4: the reads below end at byte
  // 24.
  if (bytes.size() < 24) return std::nullopt;
  for (std::size_t i = 0; i < sizeof kSignature; ++i) {
    if (bytes[i] != kSignature[i]) return std::nullopt;
  }
  if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, 16, 4);
  const std::uint32_t height = BigEndian(bytes, 20, 4);
  // The upper bound is the largest int, so the casts below cannot turn a size negative.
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
    // C4, C8 and CC lie in the same range but start no frame, so their segments are stepped over.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // Marker 2, length 2, sample precision 1, height 2 and width 2 make the 9 bytes read here.
      if (at + 9 > bytes.size()) return std::nullopt;
      const int height = static_cast<int>(BigEndian(bytes, at + 5, 2));
      const int width = static_cast<int>(BigEndian(bytes, at + 7, 2));
      if (width == 0 || height == 0) return std::nullopt;
      return Size{width, height};
    }
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 puts
    // the next marker at 2 + 2 + 16 = 20.
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

// A header alone must not make the engine reserve more than a decode would.
bool WithinDecodeLimits(Size size) {
  return size.width <= kMaxDecodedSide && size.height <= kMaxDecodedSide &&
         std::int64_t{size.width} * size.height <= kMaxDecodedPixels;
}

// The pixels with alpha 1, in one pass over both rows (four at a time, in lanes whatever the
// optimisation level): a read-back share image is megabytes.
void CopyOpaque(const Rgba8* from, std::size_t count, Rgba8* to) {
  using FourPixels = std::uint32_t __attribute__((vector_size(16)));
  // Only the alpha byte is set, at its place in memory, so OR-ing makes alpha 255 and leaves the
  // colour bytes alone.
  const auto opaque = std::bit_cast<std::uint32_t>(Rgba8{0, 0, 0, 255});
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    FourPixels four;
    // memcpy needs no alignment of the pixel pointers. With count 10 this loop takes pixels 0 to
    // 7, the one below 8 and 9.
    std::memcpy(&four, from + k, sizeof four);
    four |= opaque;
    std::memcpy(static_cast<void*>(to + k), &four, sizeof four);
  }
  for (; k < count; ++k) to[k] = std::bit_cast<Rgba8>(std::bit_cast<std::uint32_t>(from[k]) | opaque);
}

Rgba8 BlankFor(TextureFormat format) { return {0, 0, 0, format == TextureFormat::RGB24 ? std::uint8_t{255} : std::uint8_t{0}}; }

}  // namespace

std::shared_ptr<const Texture2D> Texture2D::FromImageBytes(std::vector<std::uint8_t> bytes, std::string name) {
  // A PNG whose header gives a size the engine decodes is decoded on the first read of its pixels; blank
  // ones stand in where its data turns out broken, as they do for any header without a picture below.
  if (const std::optional<Size> size = PngSize(bytes); size && WithinDecodeLimits(*size)) {
    // The size is captured as well, since a failed decode must still yield a surface of the size
    // the texture already reports.
    auto decode = [bytes = std::move(bytes), size = *size] {
      std::optional<PixelSurface> decoded = DecodePng(bytes);
      return decoded ? std::move(*decoded) : PixelSurface(size.width, size.height, BlankFor(TextureFormat::ARGB32));
    };
    // The constructor taking a decode function is private, so make_shared cannot call it.
    return std::shared_ptr<const Texture2D>(new Texture2D(size->width, size->height, std::move(decode), std::move(name)));
  }
  if (std::optional<PixelSurface> decoded = DecodePng(bytes)) {
    return std::make_shared<const Texture2D>(std::move(*decoded), std::move(name));
  }
  std::optional<Size> size = PngSize(bytes);
  if (!size) size = JpegSize(bytes);
  if (!size || !WithinDecodeLimits(*size)) {
    return std::make_shared<const Texture2D>(PlaceholderSize, PlaceholderSize);
  }
  return std::make_shared<const Texture2D>(PixelSurface(size->width, size->height, BlankFor(TextureFormat::ARGB32)),
                                           std::move(name));
}

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(PixelSurface(width, height, BlankFor(format))), format_(format) {}

Texture2D::Texture2D(PixelSurface pixels, std::string name) : Texture(std::move(pixels)), name_(std::move(name)) {}

Texture2D::Texture2D(int width, int height, std::function<PixelSurface()> decode, std::string name)
    : Texture(width, height, std::move(decode)), name_(std::move(name)) {}

Color Texture2D::GetPixel(int x, int y) const {
  const PixelSurface& surface = pixels();
  if (surface.empty()) return {0, 0, 0, 0};
  x = std::clamp(x, 0, surface.width() - 1);
  y = std::clamp(y, 0, surface.height() - 1);
  // Row 0 of the surface is the top one: with height 8, y = 0 reads row 7.
  return ToColor(surface.at(x, surface.height() - 1 - y));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at whole coordinates plus one half.
  const float x = u * static_cast<float>(width()) - 0.5f;
  const float y = v * static_cast<float>(height()) - 0.5f;
  // A plain cast would round towards zero. With width 4, u = 0.5 gives x = 1.5, an even mix of
  // columns 1 and 2; u = 0 gives x = -0.5, so columns -1 and 0, which GetPixel both clamps to the
  // edge.
  const float left = std::floor(x);
  const float bottom = std::floor(y);
  const float fx = x - left;
  const float fy = y - bottom;
  const int x0 = static_cast<int>(left);
  const int y0 = static_cast<int>(bottom);
  const auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  const Color lower = mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
  const Color upper = mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
  return mix(lower, upper, fy);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  PixelSurface& surface = mutablePixels();
  const int row = surface.height() - 1 - y;
  if (!surface.Contains(x, row)) return;
  if (format_ == TextureFormat::RGB24) color.a = 1;
  surface.at(x, row) = ToRgba8(color);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  const std::shared_ptr<RenderTexture> active = RenderTexture::active();
  if (!active || active->pixels().empty()) return;
  const PixelSurface& from = active->pixels();
  PixelSurface& to = mutablePixels();
  const int sourceX = static_cast<int>(std::lround(source.x));
  const int sourceY = static_cast<int>(std::lround(source.y));
  const int width = static_cast<int>(std::lround(source.width));
  const int height = static_cast<int>(std::lround(source.height));
  // The part of the rectangle inside both surfaces, copied a row at a time (rows count from the bottom).
  const int firstColumn = std::max({0, -sourceX, -destX});
  // Columns are offsets into the rectangle. Width 6 from sourceX 6 of a 10 wide source to destX 5
  // of an 8 wide target gives min(6, 4, 3) = 3, so offsets 0 to 2 are copied.
  const int endColumn = std::min({width, from.width() - sourceX, to.width() - destX});
  const int firstRow = std::max({0, -sourceY, -destY});
  const int endRow = std::min({height, from.height() - sourceY, to.height() - destY});
  if (firstColumn >= endColumn || firstRow >= endRow) return;
  // Tested on the clipped range: a target pixel the copy does not reach must keep its old colour,
  // starting fill included.
  const bool coversWhole = destX + firstColumn == 0 && destX + endColumn == to.width() && destY + firstRow == 0 &&
                           destY + endRow == to.height();
  // A new texture's starting colour would only be overwritten.
  if (coversWhole) to.TakeUnwrittenFill();
  for (int dy = firstRow; dy < endRow; ++dy) {
    const Rgba8* fromPixel = &from.at(sourceX + firstColumn, from.height() - 1 - (sourceY + dy));
    Rgba8* toPixel = &to.at(destX + firstColumn, to.height() - 1 - (destY + dy));
    if (format_ == TextureFormat::RGB24) {
      CopyOpaque(fromPixel, static_cast<std::size_t>(endColumn - firstColumn), toPixel);
    } else {
      std::copy_n(fromPixel, endColumn - firstColumn, toPixel);
    }
  }
}

// For a PNG texture whose pixels nobody has read yet, this is the read that decodes them.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return EncodePng(pixels()); }

}  // namespace stavo
