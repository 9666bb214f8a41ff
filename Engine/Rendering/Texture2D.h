#pragma once
// A picture made from image bytes or by code. PNG bytes are decoded into the pixels when they are first
// read; other bytes whose header still gives a size (a JPEG, a PNG cut short) keep their name and size
// over blank pixels, as the engine decodes no other format; anything else becomes the engine's 8 by 8
// placeholder without a name, as a failed image load does. Pixel coordinates count from the lower left.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Texture.h"

namespace stavo {

enum class TextureFormat {
  // Opaque: alpha is always 1.
  RGB24,
  ARGB32,
  RGBA32,
};

class Texture2D : public Texture {
 public:
  static constexpr int PlaceholderSize = 8;

  // A texture named after its source, or the placeholder.
  static std::shared_ptr<const Texture2D> FromImageBytes(std::vector<std::uint8_t> bytes, std::string name);

  // Transparent black (black for RGB24); throws std::invalid_argument for a negative size.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::ARGB32);
  explicit Texture2D(PixelSurface pixels, std::string name = {});

  const std::string& name() const { return name_; }
  TextureFormat format() const { return format_; }

  // Coordinates outside the texture are clamped to its edge; an empty texture answers transparent black.
  Color GetPixel(int x, int y) const;
  // The four pixels around (u × width, v × height) weighted by distance, (0, 0) the lower-left corner
  // and (1, 1) the upper right; beyond the edge pixels' centres the edge pixels repeat.
  Color GetPixelBilinear(float u, float v) const;
  // Outside the texture nothing changes; an RGB24 texture keeps alpha 1.
  void SetPixel(int x, int y, Color color);
  // Copies `source` (pixels of the active render texture, lower-left origin) to (destX, destY) of this
  // texture. Parts outside either are skipped; without an active render texture nothing is copied.
  void ReadPixels(Rect source, int destX, int destY);
  // The renderer reads the pixels themselves, so there is nothing to upload; kept for the callers that
  // finish their changes with it.
  void Apply() {}

  std::vector<std::uint8_t> EncodeToPNG() const;

 private:
  Texture2D(int width, int height, std::function<PixelSurface()> decode, std::string name);

  std::string name_;
  TextureFormat format_ = TextureFormat::ARGB32;
};

}  // namespace stavo
