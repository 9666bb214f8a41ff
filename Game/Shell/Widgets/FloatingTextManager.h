#pragma once
// Short texts that rise over the UI and fade: the sound and notification confirmations, the tutorials'
// "Tap!". The defaults every text uses are process-wide; a manager in a scene replaces them with its
// scene values before its first frame. Each text lives on its own object "tempTextGC" under the canvas
// (or a given parent), runs on tweens of its own and destroys itself. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/UIAssets.h"

namespace Plovix::Shell {

// How one floating text differs from the defaults.
struct FloatingTextOptions {
  std::optional<stavo::Vector3> popupPosition;  // world position
  std::optional<std::int32_t> fontSize;
  std::shared_ptr<const stavo::FontAsset> fontToUse;
  std::optional<stavo::Color> fontColor;
  std::optional<std::int32_t> translation;  // upward movement, in local units
  stavo::Ref<stavo::SceneObject> parent;
  float timeOnScreen = 1.0f;
  // Where the text sits on its point: middle-centre unless given.
  stavo::HorizontalTextAlignment horizontalAlignment = stavo::HorizontalTextAlignment::Center;
  stavo::VerticalTextAlignment verticalAlignment = stavo::VerticalTextAlignment::Middle;
};

class FloatingTextManager final : public stavo::Component {
 public:
  static constexpr std::string_view ObjectName = "tempTextGC";
  static constexpr std::string_view DEFAULT_FONT_NAME = "Arial.ttf";
  static constexpr stavo::Color DEFAULT_COLOR = stavo::Color::White();
  static constexpr std::int32_t DEFAULT_FONT_SIZE = 50;
  static constexpr stavo::Vector3 DEFAULT_POSITION{0, 0, 0};
  static constexpr std::int32_t DEFAULT_TRANSLATION = 50;
  static constexpr std::string_view MissingText = "ERROR";

  using Options = FloatingTextOptions;


  // The text shown: it moves up over `timeOnScreen` seconds and then goes; from half that time it fades
  // out, invisible 0.1 s before the end. An empty text shows "ERROR". A font that cannot be loaded is
  // logged as an error (the text shows in the default font). None when there is no canvas to show it on.
  static stavo::Ref<stavo::TextLabel> CreateFloatingText(const std::string& textToShow, const Options& options = {});
  // Back to the built-in defaults and no canvas, for a new scene set-up in tests.
  static void ResetDefaults();

  // Scene values, copied into the defaults before the first frame where they are set.
  stavo::Color EDITOR_COLOR = DEFAULT_COLOR;
  std::int32_t EDITOR_FONT_SIZE = DEFAULT_FONT_SIZE;
  stavo::Vector3 EDITOR_POSITION = DEFAULT_POSITION;
  std::int32_t EDITOR_TRANSLATION = DEFAULT_TRANSLATION;
  std::shared_ptr<const stavo::FontAsset> EDITOR_FONT;
  stavo::Ref<stavo::SceneObject> uiCanvas;

 protected:
  void Start() override;
};

}  // namespace Plovix::Shell
