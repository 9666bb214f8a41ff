#pragma once
// PNG pictures in and out of pixel surfaces: textures decode their asset bytes here, screenshots and
// encoded textures come out here. Any thread; nothing is shared between calls.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Rendering/PixelSurface.h"

namespace stavo {

// The largest picture a decode accepts, per side and in total, so a forged header cannot claim memory
// the device does not have.
inline constexpr int kMaxDecodedSide = 16384;
inline constexpr std::int64_t kMaxDecodedPixels = std::int64_t{1} << 26;

// Any PNG colour type and depth, as straight-alpha RGBA. None for bytes that are not a complete, valid
// PNG or that exceed the limits above.
std::optional<PixelSurface> DecodePng(std::span<const std::uint8_t> bytes);

// An 8-bit RGBA PNG; empty for an empty surface.
std::vector<std::uint8_t> EncodePng(const PixelSurface& pixels);

// Replaces `file` atomically with the encoded picture; false when it cannot be written.
bool WritePngFile(const PixelSurface& pixels, const std::filesystem::path& file);

}  // namespace stavo
