/*
 * Checks the component that writes the text of a key into the text element on the same scene
 * object. It does so when it starts, in the first frame, and again on each change of language
 * until it is destroyed. The fixture starts in German, so the expected words differ from the
 * English defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Localization/LocalizedText.h"
#include "Game/Shell/UI/TextLabelAdapter.h"
#include "Game/Shell/tests/ShellServicesTestSupport.h"

namespace Plovix::Shell {
namespace {

using Testing::Language;
using Testing::ShellServicesTest;

class PlainText final : public stavo::Component, public ITextElement {
 public:
  void SetText(std::string text) override { text_ = std::move(text); }
  const std::string& GetText() const override { return text_; }

 private:
  // Tells an element that was never written to from one that was given an empty text.
  std::string text_ = "unset";
};

class LocalizedTextTest : public ShellServicesTest {
 protected:
  LocalizedTextTest() {
    Boot(stavo::SystemLanguage::German);
    LoadSettings(true);
  }

  // A text element showing `key`, started by one frame.
  PlainText& NewLocalizedText(LocalizationKeys key, std::string defaultString) {
    stavo::SceneObject& object = NewObject("label");
    PlainText& text = *object.AddComponent<PlainText>().Get();
    LocalizedText& localized = *object.AddComponent<LocalizedText>().Get();
    // Key and default must be set before the step, since the component shows its text during that
    // frame.
    localized.key = key;
    localized.defaultString = std::move(defaultString);
    Host().Step();
    return text;
  }
};

TEST_F(LocalizedTextTest, ShowsItsKeyInTheCurrentLanguageAndFollowsChanges) {
  PlainText& text = NewLocalizedText(LocalizationKeys::SETTINGS, "Settings");
  EXPECT_EQ(text.GetText(), "Einstellungen");
  localization_->ChangeLanguage(Language::ES);
  EXPECT_EQ(text.GetText(), "Ajustes");
}

TEST_F(LocalizedTextTest, AKeyWithoutTextShowsTheDefault) {
  // Stores Language::None, which has no texts. The fixture has already loaded German, so the
  // services are booted and loaded again to pick up the stored value.
  persistency_->SetInt("key_language", 0, true);
  Boot(stavo::SystemLanguage::German);
  LoadSettings(true);
  PlainText& text = NewLocalizedText(LocalizationKeys::PAUSED, "Paused?");
  EXPECT_EQ(text.GetText(), "Paused?");
}

TEST_F(LocalizedTextTest, ADestroyedLocalizedTextStopsListening) {
  // With an empty default, "Shop" can only come from the German texts.
  PlainText& text = NewLocalizedText(LocalizationKeys::STORE, "");
  EXPECT_EQ(text.GetText(), "Shop");
  GetEngine().Destroy(*text.GetSceneObject().GetComponent<LocalizedText>().Get());
  // Lets the destruction take effect before the language changes.
  Host().Step();
  localization_->ChangeLanguage(Language::IT);
  EXPECT_EQ(text.GetText(), "Shop");
}

TEST_F(LocalizedTextTest, TheEnginesLabelShowsTheLocalizedTextThroughItsAdapter) {
  stavo::SceneObject& object = NewObject("label");
  stavo::TextLabel& label = *object.AddComponent<stavo::TextLabel>().Get();
  // LocalizedText writes to an ITextElement; the adapter passes the text on to the engine's label.
  object.AddComponent<TextLabelAdapter>();
  object.AddComponent<LocalizedText>()->key = LocalizationKeys::SETTINGS;
  Host().Step();
  EXPECT_EQ(label.text(), "Einstellungen");
}

}  // namespace
}  // namespace Plovix::Shell
