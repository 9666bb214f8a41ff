#pragma once
// An image as the engine holds it. The headless engine draws nothing, so a texture keeps the encoded
// image with the size its header gives; bytes that are no PNG or JPEG image become the engine's 8 by 8
// placeholder without a name, as a failed image load does.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stavo {

class Texture2D {
 public:
  static constexpr int PlaceholderSize = 8;

  // A texture named after its source, or the placeholder.
  static std::shared_ptr<const Texture2D> FromImageBytes(const std::vector<std::uint8_t>& bytes, std::string name);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& encoded() const { return encoded_; }

 private:
  Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> encoded)
      : name_(std::move(name)), width_(width), height_(height), encoded_(std::move(encoded)) {}

  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> encoded_;
};

}  // namespace stavo
