#include "Engine/Rendering/PngCodec.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>

#include "Engine/Storage/DurableFile.h"

namespace stavo {
namespace {

// libpng's simplified interface keeps its longjmp error handling inside the library; this owns what it
// allocates for one image.
class PngImage {
 public:
  PngImage() {
    std::memset(&image_, 0, sizeof image_);
    image_.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  png_image* get() { return &image_; }
  png_image* operator->() { return &image_; }

 private:
  png_image image_;
};

static_assert(sizeof(Rgba8) == 4, "pixel surfaces are packed RGBA bytes");

}  // namespace

std::optional<PixelSurface> DecodePng(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  PngImage image;
  if (!png_image_begin_read_from_memory(image.get(), bytes.data(), bytes.size())) return std::nullopt;
  const auto width = image->width;
  const auto height = image->height;
  if (width == 0 || height == 0 || width > kMaxDecodedSide || height > kMaxDecodedSide ||
      std::int64_t{width} * std::int64_t{height} > kMaxDecodedPixels) {
    return std::nullopt;
  }
  image->format = PNG_FORMAT_RGBA;
  PixelSurface pixels(static_cast<int>(width), static_cast<int>(height));
  // The decoder writes every pixel, or the picture is dropped: the surface's own colour is never seen.
  pixels.TakeUnwrittenFill();
  if (!png_image_finish_read(image.get(), nullptr, pixels.data(), pixels.pitch(), nullptr)) return std::nullopt;
  return pixels;
}

std::vector<std::uint8_t> EncodePng(const PixelSurface& pixels) {
  if (pixels.empty()) return {};
  PngImage image;
  image->width = static_cast<png_uint_32>(pixels.width());
  image->height = static_cast<png_uint_32>(pixels.height());
  image->format = PNG_FORMAT_RGBA;
  // The worst case up front, left unfilled (asking libpng for the exact size would compress the picture
  // twice), and only the encoded bytes kept.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(*image.get());
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  if (!png_image_write_to_memory(image.get(), buffer.get(), &size, 0, pixels.data(), pixels.pitch(), nullptr)) {
    return {};
  }
  return std::vector<std::uint8_t>(buffer.get(), buffer.get() + size);
}

bool WritePngFile(const PixelSurface& pixels, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> encoded = EncodePng(pixels);
  if (encoded.empty()) return false;
  try {
    ReplaceFileAtomically(file, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace stavo
