#pragma once
// An open SDL audio output device in 16-bit stereo at kRate frames a second, playing from the moment it
// opens: SDL calls `fill` on its own audio thread for every buffer until the device closes, which the
// destructor does and waits for. Needs the audio subsystem for its whole life.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <span>

namespace stavo {

class SdlAudioDevice {
 public:
  static constexpr int kRate = 44100;
  using Fill = std::function<void(std::span<std::int16_t> interleavedStereo)>;

  // The default device. Throws DesktopError with SDL's reason when none opens.
  explicit SdlAudioDevice(Fill fill);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

 private:
  static void SDLCALL Callback(void* self, Uint8* stream, int length);

  Fill fill_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace stavo
