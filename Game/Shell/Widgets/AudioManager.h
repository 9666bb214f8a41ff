#pragma once
// Gives every button under its canvases (inactive ones too) the default click sound, unless the button
// has a sound of its own already. It acts once, when it is created, so it sits in the scene after the
// buttons it equips.

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Canvas.h"

namespace Plovix::Shell {

class AudioManager final : public stavo::Component {
 public:
  explicit AudioManager(std::vector<stavo::Ref<stavo::Canvas>> canvases) : canvases(std::move(canvases)) {}

  // Scene data.
  std::vector<stavo::Ref<stavo::Canvas>> canvases;

 protected:
  void Awake() override;
};

}  // namespace Plovix::Shell
