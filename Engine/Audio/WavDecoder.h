#pragma once
// Reads RIFF/WAVE files holding uncompressed 16-bit PCM, mono or stereo.

#include <cstdint>
#include <span>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace stavo {

// Throws sys::FormatException naming what is wrong when `bytes` is not such a file.
AudioClip DecodeWav(std::span<const std::uint8_t> bytes, std::string name);

}  // namespace stavo
