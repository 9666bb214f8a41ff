/*
 * Finds an asset's bytes, decodes them and turns a decoding failure into a logged message and a
 * null clip.
 */
#include "Engine/Audio/AudioClip.h"

#include <exception>

#include "Engine/Audio/WavDecoder.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"

namespace stavo {

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
  const Resources& resources = Engine::Current().GetResources();
  auto bytes = resources.LoadBytes(std::string(name) + ".wav");
  // Lets callers pass the full file name: "Audio/Click.wav" fails as "Audio/Click.wav.wav", then
  // matches here.
  if (!bytes) bytes = resources.LoadBytes(name);
  if (!bytes) return nullptr;
  try {
    return std::make_shared<const AudioClip>(DecodeWav(*bytes, std::string(name)));
  } catch (const std::exception& error) {
    Console::LogError(error.what());
    return nullptr;
  }
}

}  // namespace stavo
