#pragma once
// The desktop's sound: the engine's audio backend over the default SDL audio device. Each one-shot
// becomes a voice of an AudioMixer, which SDL's audio thread mixes into the device's buffers; Play only
// hands the voice over. Without a sound device the game stays silent after one console warning. The
// output owns the audio subsystem, the mixer and the device, and closes the device first.

#include <memory>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioMixer.h"

namespace stavo {

class SdlAudioDevice;
class SdlSubsystem;

class SdlAudioOutput final : public AudioBackend {
 public:
  // None, after one console warning, when SDL's audio or its default device does not open. Main thread.
  static std::shared_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Play(const OneShot& sound) override;

 private:
  SdlAudioOutput();

  std::unique_ptr<SdlSubsystem> audio_;
  AudioMixer mixer_;
  std::unique_ptr<SdlAudioDevice> device_;
};

}  // namespace stavo
