/*
 * Holds the current backend in one mutex-guarded slot that is created on first use, so there is a
 * backend even before any is installed.
 */
#include "Engine/Audio/AudioOutput.h"

#include <mutex>
#include <utility>

#include "Engine/Audio/RecordingAudioBackend.h"

namespace stavo {
namespace {

struct OutputSlot {
  std::mutex mutex;
  std::shared_ptr<AudioBackend> backend = std::make_shared<RecordingAudioBackend>();
};

OutputSlot& Slot() {
  static OutputSlot slot;
  return slot;
}

}  // namespace

std::shared_ptr<AudioBackend> AudioOutput::Backend() {
  OutputSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // The caller's copy keeps the backend alive if another thread replaces it during a Play.
  return slot.backend;
}

void AudioOutput::SetBackend(std::shared_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_shared<RecordingAudioBackend>();
  OutputSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.backend = std::move(backend);
}

}  // namespace stavo
