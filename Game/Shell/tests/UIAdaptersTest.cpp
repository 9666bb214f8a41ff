/*
 * Checks that the shell's adapters pass text, tint, fill, sprite and clickability through to the
 * engine's UI components. A test puts an engine component and its adapter on the same scene
 * object, changes one side and reads the other. One test leaves the engine components out to pin
 * down what the adapters return then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Shell/UI/ButtonAdapter.h"
#include "Game/Shell/UI/ImageAdapter.h"
#include "Game/Shell/UI/TextLabelAdapter.h"

namespace Plovix::Shell {
namespace {

using UIAdaptersTest = stavo::testing::EngineTest;

// Text is checked in both directions: a change made directly on the label must show through the
// adapter, so the adapter cannot keep a text of its own. Markup is passed on unchanged.
TEST_F(UIAdaptersTest, ALabelsTextAndTintAreTheOnesTheScreensSet) {
  stavo::SceneObject& object = NewObject("label");
  stavo::TextLabel& label = *object.AddComponent<stavo::TextLabel>().Get();
  stavo::Ref<ITextElement> text = object.AddComponent<TextLabelAdapter>();

  text->SetText("<b>100</b> coins");
  EXPECT_EQ(label.text(), "<b>100</b> coins");
  label.SetText("shown");
  EXPECT_EQ(text->GetText(), "shown");

  // The tint is reached through a second interface of the same component, so the cast from the
  // text interface has to succeed.
  auto* tinted = dynamic_cast<IColorable*>(text.Get());
  ASSERT_NE(tinted, nullptr);
  const stavo::Color golden = stavo::Color::FromRgb8(255, 200, 0);
  tinted->SetColor(golden);
  EXPECT_EQ(label.color(), golden);
  EXPECT_EQ(tinted->color(), golden);
}

// One adapter serves two interfaces, one for fill and tint and one for the sprite, and both act on
// the same image.
TEST_F(UIAdaptersTest, AnImagesTintFillAndSpriteAreTheOnesTheScreensSet) {
  stavo::SceneObject& object = NewObject("image");
  stavo::Image& image = *object.AddComponent<stavo::Image>().Get();
  const auto rect = object.AddComponent<stavo::RectTransform>();
  ImageAdapter& adapter = *object.AddComponent<ImageAdapter>().Get();
  IFillImage& fill = adapter;
  fill.SetFillAmount(0.25f);
  fill.SetColor({1, 0, 0, 1});
  EXPECT_EQ(image.fillAmount(), 0.25f);
  EXPECT_EQ(image.color(), (stavo::Color{1, 0, 0, 1}));
  EXPECT_EQ(fill.fillAmount(), 0.25f);

  const std::shared_ptr<const stavo::Sprite> sprite =
      stavo::Sprite::Create(std::make_shared<stavo::Texture2D>(stavo::PixelSurface(40, 20)), {0, 0, 40, 20}, {0.5f, 0.5f});
  ISpriteImage& icon = adapter;
  icon.SetSprite(sprite);
  // The native size comes from the sprite's 40 by 20 area and lands on the rectangle of the same
  // object, so the sprite must be set first.
  icon.SetNativeSize();
  EXPECT_EQ(image.sprite(), sprite) << "shared, not copied";
  EXPECT_FLOAT_EQ(rect->size().x, 40);
  EXPECT_FLOAT_EQ(rect->size().y, 20);
}

// With no engine component beside them, setters do nothing and getters return fixed defaults:
// empty text, white, not interactable and a fill of 0. The values written before the checks differ
// from these defaults, so a stored value would be noticed.
TEST_F(UIAdaptersTest, AnAdapterWithoutItsElementReadsEmptyAndIgnoresChanges) {
  stavo::SceneObject& object = NewObject("bare");
  TextLabelAdapter& text = *object.AddComponent<TextLabelAdapter>().Get();
  ButtonAdapter& button = *object.AddComponent<ButtonAdapter>().Get();
  ImageAdapter& image = *object.AddComponent<ImageAdapter>().Get();
  text.SetText("lost");
  text.SetColor({0, 0, 0, 1});
  button.SetInteractable(true);
  image.SetFillAmount(0.5f);
  image.SetNativeSize();
  EXPECT_EQ(text.GetText(), "");
  EXPECT_EQ(text.color(), stavo::Color::White());
  EXPECT_FALSE(button.interactable());
  EXPECT_EQ(image.fillAmount(), 0);
}

TEST_F(UIAdaptersTest, AButtonSwitchedOffThroughItsAdapterTakesNoClick) {
  NewObject("events").AddComponent<stavo::EventSystem>();
  stavo::SceneObject& object = NewObject("button");
  stavo::Button& button = *object.AddComponent<stavo::Button>().Get();
  int clicks = 0;
  button.AddClickListener([&] { ++clicks; });
  stavo::Ref<IButton> switched = object.AddComponent<ButtonAdapter>();

  switched->SetInteractable(false);
  // A refused click returns false and calls no listener; the final count of 1 comes from the click
  // after switching it on again.
  EXPECT_FALSE(button.Click());
  EXPECT_FALSE(switched->interactable());
  switched->SetInteractable(true);
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Plovix::Shell
