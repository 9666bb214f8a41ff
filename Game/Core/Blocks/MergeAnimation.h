#pragma once
// The component of every animation object the animation registry clones (merge arms, dots, the
// explosion). Its animator plays "Merge" on Play; arm clips end with an "OnAnimationEnd" event.

#include <vector>

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace Plovix::Game {

class MergeAnimation final : public stavo::Component {
 public:
  static constexpr const char* MergeTrigger = "Merge";
  static constexpr const char* EndEvent = "OnAnimationEnd";

  // Sets the trigger "Merge" on the object's animator.
  void Play();
  void SetVisible(bool visible);
  void SetColor(stavo::Color color);
  // The end event of a clip: hides the object and marks the animation finished.
  void OnAnimationEnd();

  bool didFinish() const { return didFinish_; }

 protected:
  void Awake() override;

 private:
  bool didFinish_ = false;
  std::vector<stavo::Ref<stavo::SpriteRenderer>> allSpriteRenderers_;
};

}  // namespace Plovix::Game
