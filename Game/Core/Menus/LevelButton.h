#pragma once
// One level of the levels panel: a lock while the level is closed, its number once open. A click first
// runs the panel's action (the panel closes); an open level is then replayed in the game scene.

#include <cstdint>
#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Game {

class LevelButton final : public stavo::Component {
 public:
  // Scene data.
  stavo::Ref<stavo::SceneObject> Lock;
  stavo::Ref<stavo::SceneObject> Unlocked;
  stavo::Ref<stavo::Button> Self;
  stavo::Ref<Shell::ITextElement> Text;

  // `level` is 1-based; `clicked` may be empty.
  void Init(bool locked, std::int32_t level, std::function<void()> clicked);

  bool locked() const { return _locked; }
  std::int32_t level() const { return _level; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClick();

  bool _locked = true;
  std::int32_t _level = 0;
  std::function<void()> _clicked;
};

}  // namespace Plovix::Game
