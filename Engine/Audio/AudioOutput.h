#pragma once
// The process's audio output, as the engine's static audio facade. A recording backend until a
// platform installs its device.

#include <memory>

#include "Engine/Audio/AudioBackend.h"

namespace stavo {

class AudioOutput {
 public:
  static std::shared_ptr<AudioBackend> Backend();
  // Null restores a fresh recording backend.
  static void SetBackend(std::shared_ptr<AudioBackend> backend);
};

}  // namespace stavo
