/*
 * Plays one-shots through a mixer that the audio device's callback drains, and turns a failed
 * start into a null output instead of an exception.
 */
#include "Engine/Desktop/SdlAudioOutput.h"

#include <SDL.h>

#include "Engine/Core/Console.h"
#include "Engine/Desktop/DesktopError.h"
#include "Engine/Desktop/SdlAudioDevice.h"
#include "Engine/Desktop/SdlSubsystem.h"

namespace stavo {

// The device comes last because its callback may use mixer_ from the audio thread as soon as it
// opens.
SdlAudioOutput::SdlAudioOutput()
    : audio_(std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO)),
      mixer_(SdlAudioDevice::kRate),
      device_(std::make_unique<SdlAudioDevice>([this](std::span<std::int16_t> out) { mixer_.Mix(out); })) {}

SdlAudioOutput::~SdlAudioOutput() { device_.reset(); }

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  try {
    return std::shared_ptr<SdlAudioOutput>(new SdlAudioOutput());
  } catch (const DesktopError& error) {
    Console::LogWarning(std::string(error.what()) + "; the game plays no sound.");
    return nullptr;
  }
}

void SdlAudioOutput::Play(const OneShot& sound) { mixer_.Start(sound.clip, sound.volume, sound.pitch); }

}  // namespace stavo
