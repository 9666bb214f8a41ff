#pragma once
// Decoded sound: interleaved signed 16-bit samples. Clips are immutable and shared by everything
// that plays them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stavo {

struct AudioClip {
  std::string name;
  int channels = 1;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;

  std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double LengthSeconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }

  // The clip of the asset `name` of the running engine ("Audio/Click" finds "Audio/Click.wav"); none when
  // there is no such asset, or when it is not a WAV file we read (the console gets the reason).
  static std::shared_ptr<const AudioClip> Load(std::string_view name);
};

}  // namespace stavo
