#include "Engine/Desktop/SdlAudioDevice.h"

#include <string>
#include <utility>

#include "Engine/Desktop/DesktopError.h"

namespace stavo {

SdlAudioDevice::SdlAudioDevice(Fill fill) : fill_(std::move(fill)) {
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // about 23 ms: short enough for a tap's click
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) throw DesktopError(std::string("No sound device opened: ") + SDL_GetError());
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() { SDL_CloseAudioDevice(device_); }

void SDLCALL SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  static_cast<SdlAudioDevice*>(self)->fill_({samples, static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

}  // namespace stavo
