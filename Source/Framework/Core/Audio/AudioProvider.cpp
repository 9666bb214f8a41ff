/*
 * Passes effect names on to the controller that Start makes; before Start there is none and
 * PlayEffect does nothing.
 */
#include "Source/Framework/Core/Audio/AudioProvider.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Audio {

void AudioProvider::PlayEffect(std::string_view effect, float /*volume*/, float /*pitch*/, bool /*isLoop*/) {
  if (sfx_) sfx_->PlayEffect(effect);
}

bool AudioProvider::IsMuted() { throw sys::NotImplementedException("The method or operation is not implemented."); }

void AudioProvider::ToggleAudio() { throw sys::NotImplementedException("The method or operation is not implemented."); }

// The settings dependency must be filled by now, as the controller reads the sound setting while
// it is being built.
void AudioProvider::Start() { sfx_ = std::make_unique<EffectController>(settings_.Get()); }

void AudioProvider::Destroy() {
  if (sfx_) sfx_->Destroy();
}

}  // namespace TovelGames::Framework::Core::Audio
