// The PNG decoder over fuzzed bytes: it answers a picture or none, never crashes; a decoded picture
// encodes and decodes again to the same pixels, and a texture made from the bytes has the picture's
// size and pixels or is the placeholder.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/Texture2D.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;

bool SamePixels(const stavo::PixelSurface& a, const stavo::PixelSurface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const std::size_t count = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
  for (std::size_t i = 0; i < count; ++i) {
    if (!(a.data()[i] == b.data()[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  const auto decoded = stavo::DecodePng(std::span<const std::uint8_t>(bytes));
  const auto texture = stavo::Texture2D::FromImageBytes(bytes, "fuzzed");
  if (!decoded) return 0;
  Require(decoded->width() > 0 && decoded->height() > 0, "a decoded picture has pixels");
  Require(texture->width() == decoded->width() && texture->height() == decoded->height(),
          "a texture has the size of the picture it decodes");
  Require(SamePixels(texture->pixels(), *decoded), "a texture's pixels are the picture it decodes");
  const auto again = stavo::DecodePng(stavo::EncodePng(*decoded));
  Require(again.has_value() && SamePixels(*again, *decoded), "what decodes encodes to the same pixels");
  return 0;
}
