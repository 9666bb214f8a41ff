/*
 * Builds one label object per text and lets two tweens drive it: one fades its colour, the other
 * lifts it and destroys the object on completion. What the options leave open comes from one
 * process-wide set of defaults. Start writes a scene manager's values into it and
 * CreateFloatingText reads it, so a text created before that Start shows with the earlier values.
 */
#include "Game/Shell/Widgets/FloatingTextManager.h"

#include <algorithm>

#include "Engine/Core/Console.h"
#include "Engine/Host/Engine.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Fonts/FontAliases.h"
#include "Engine/UI/RectTransform.h"

namespace Plovix::Shell {

namespace {

// The defaults every floating text starts from; a scene's manager replaces them.
struct Defaults {
  stavo::Color color = FloatingTextManager::DEFAULT_COLOR;
  std::int32_t fontSize = FloatingTextManager::DEFAULT_FONT_SIZE;
  stavo::Vector3 position = FloatingTextManager::DEFAULT_POSITION;
  std::int32_t translation = FloatingTextManager::DEFAULT_TRANSLATION;
  std::shared_ptr<const stavo::FontAsset> font;
  stavo::Ref<stavo::SceneObject> canvas;
};

Defaults& CurrentDefaults() {
  static Defaults defaults;
  return defaults;
}

std::shared_ptr<const stavo::FontAsset> BuiltInFont() {
  static const auto font = std::make_shared<const stavo::FontAsset>(stavo::FontAsset{std::string(FloatingTextManager::DEFAULT_FONT_NAME)});
  return font;
}

}  // namespace

void FloatingTextManager::ResetDefaults() { CurrentDefaults() = Defaults{}; }

void FloatingTextManager::Start() {
  Defaults& defaults = CurrentDefaults();
  // Colour and position have no value that means "not set", so a manager left at white puts white
  // back over an earlier manager's colour. For the size and the translation zero means "not set",
  // for the font and the canvas an empty reference; those keep the current default.
  if (EDITOR_COLOR != defaults.color) defaults.color = EDITOR_COLOR;
  if (EDITOR_POSITION != defaults.position) defaults.position = EDITOR_POSITION;
  if (EDITOR_FONT_SIZE != 0 && EDITOR_FONT_SIZE != defaults.fontSize) defaults.fontSize = EDITOR_FONT_SIZE;
  if (EDITOR_TRANSLATION != 0 && EDITOR_TRANSLATION != defaults.translation) defaults.translation = EDITOR_TRANSLATION;
  if (EDITOR_FONT && EDITOR_FONT != defaults.font) defaults.font = EDITOR_FONT;
  if (uiCanvas && uiCanvas != defaults.canvas) defaults.canvas = uiCanvas;
}

stavo::Ref<stavo::TextLabel> FloatingTextManager::CreateFloatingText(const std::string& textToShow, const Options& options) {
  Defaults& defaults = CurrentDefaults();
  stavo::Engine& engine = stavo::Engine::Current();
  // The canvas found here is kept for later texts, and it is looked up even when this text brings
  // a parent of its own.
  if (!defaults.canvas) {
    if (const auto canvas = engine.FindObjectOfType<stavo::Canvas>()) defaults.canvas = stavo::Ref<stavo::SceneObject>(canvas->GetSceneObject());
  }
  stavo::SceneObject* parent = options.parent ? options.parent.Get() : defaults.canvas.Get();
  if (parent == nullptr) return {};

  const stavo::Ref<stavo::SceneObject> object = engine.CreateObject(std::string(ObjectName));
  stavo::Transform& transform = object->GetTransform();
  transform.SetParent(&parent->GetTransform(), false);
  transform.SetLocalScale({1, 1, 1});
  object->AddComponent<stavo::RectTransform>();
  // Comes after the parenting: the point is in world space, and the rise below starts from the
  // local position it gives under this parent.
  stavo::SetWorldPosition(*object, options.popupPosition.value_or(defaults.position));
  const auto label = object->AddComponent<stavo::TextLabel>();
  const std::shared_ptr<const stavo::FontAsset> font =
      options.fontToUse ? options.fontToUse : defaults.font ? defaults.font : BuiltInFont();
  const std::string text = textToShow.empty() ? std::string(MissingText) : textToShow;
  if (!stavo::HasFont(font->name)) {
    stavo::Console::LogError("ERROR: Could not load font '" + font->name + "' from resources for floating text: " + text);
  }
  label->SetFont(font);
  label->SetFontSize(static_cast<float>(options.fontSize.value_or(defaults.fontSize)));
  label->SetColor(options.fontColor.value_or(defaults.color));
  // One line, as wide as it needs: the default rectangle is narrower than a word.
  label->SetWrapping(false);
  label->SetHorizontalAlignment(options.horizontalAlignment);
  label->SetVerticalAlignment(options.verticalAlignment);
  label->SetText(text);

  const float timeOnScreen = options.timeOnScreen;
  // With the default 1 s the fade waits 0.5 s and lasts 0.4 s, so it ends at 0.9 s, ahead of the
  // object's end at 1 s. The max keeps the duration from going negative for times under 0.2 s.
  stavo::Tweens::Alpha<stavo::Color>(
      *label, [label] { return label ? label->color() : stavo::Color{}; },
      [label](stavo::Color color) {
        if (stavo::TextLabel* text = label.Get()) text->SetColor(color);
      },
      0, std::max(0.0f, timeOnScreen * 0.5f - 0.1f))
      ->SetDelay(timeOnScreen * 0.5f);
  // Read once the text is placed, so the rise is relative: from a local y of 120 the default
  // translation of 50 ends at 170.
  const float startY = stavo::LocalPositionOf(*object).y;
  const auto rise = static_cast<float>(options.translation.value_or(defaults.translation));
  stavo::Tweens::Value(
      startY, startY + rise, timeOnScreen,
      [object](float y) {
        if (stavo::SceneObject* text = object.Get()) {
          // x and z are read again at each update, so a sideways move made meanwhile is kept.
          const stavo::Vector3 at = stavo::LocalPositionOf(*text);
          stavo::SetLocalPosition(*text, {at.x, y, at.z});
        }
      },
      *object)
      ->OnComplete([object] { stavo::Engine::Current().Destroy(object); });
  return label;
}

}  // namespace Plovix::Shell
