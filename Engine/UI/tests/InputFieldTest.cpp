// A field focused by a tap takes each frame's typed text at its caret, edits with the editing keys,
// keeps to its content type and limit in characters, shows its text or its placeholder, draws a
// blinking caret where its text's layout puts it, and ends the edit on Return or a tap elsewhere.

#include "Engine/UI/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputCaret.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {
namespace {

// Each test feeds touches, text and key presses into the host's input, steps frames so that the
// field takes them in, then reads the field's text, focus and caret. The fixture sets up an event
// system with pointer clicks, and a 300 x 40 field at the lower left with one label for its text
// and one for its placeholder. Tap, Type and Press queue input and step the host themselves, so a
// test can check the result straight after calling them. Two listeners log the changes and
// finished edits for the tests to compare.
Ref<RectTransform> Rectangle(SceneObject& object, Vector2 position, Vector2 size) {
  auto rect = object.AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

class InputFieldTest : public testing::EngineTest {
 protected:
  InputFieldTest() {
    SceneObject& events = NewObject("EventSystem");
    events.AddComponent<EventSystem>();
    events.AddComponent<PointerClicks>();
    SceneObject& object = NewObject("Field");
    Rectangle(object, {0, 0}, {300, 40});
    field = object.AddComponent<InputField>();
    shown = Child(object, "Text");
    placeholder = Child(object, "Placeholder");
    placeholder->SetText("Enter your e-mail");
    field->SetTextComponent(shown);
    field->SetPlaceholder(placeholder);
    field->AddValueChangedListener([this](const std::string& text) { changes.push_back(text); });
    field->AddEndEditListener([this](const std::string& text) { ended.push_back(text); });
    Host().Step();
  }

  // Anchors from 0 to 1 with a zero size delta stretch the label over its whole parent, so both
  // labels cover the field's 300 x 40.
  Ref<TextLabel> Child(SceneObject& parent, const std::string& name) {
    SceneObject& child = NewObject(name);
    child.GetTransform().SetParent(&parent.GetTransform());
    auto rect = child.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto label = child.AddComponent<TextLabel>();
    label->SetFontSize(20);
    return label;
  }

  // Down and up go into separate frames, so the touch is seen held before it is lifted.
  void Tap(Vector2 at) {
    Host().Input().QueueTouch(0, TouchPhase::Began, at);
    Host().Step();
    Host().Input().QueueTouch(0, TouchPhase::Ended, at);
    Host().Step();
  }
  void Type(const std::string& text) {
    Host().Input().PushText(text);
    Host().Step();
  }
  // Two frames pass for each press, so repeated presses of one key are queued frames apart instead
  // of piling up.
  void Press(KeyCode key) {
    Host().Input().QueueKeyPress(key);
    Host().Step();
    Host().Step();
  }

  Ref<InputField> field;
  Ref<TextLabel> shown;
  Ref<TextLabel> placeholder;
  std::vector<std::string> changes;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesItAndATapElsewhereEndsTheEdit) {
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  Tap({150, 20});
  ASSERT_TRUE(field->isFocused());
  Type("player");
  // The field is 40 high, so a touch at y 300 lands well outside it.
  Tap({150, 300});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"player"});
  Type("more");
  EXPECT_EQ(field->text(), "player");

  Tap({10, 10});
  // The tap was near the left edge, yet "@x" lands after "player": focusing by this tap leaves the
  // caret at the end of the text.
  Type("@x");
  Press(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.back(), "player@x");
}

TEST_F(InputFieldTest, TypingBackspaceAndCaretMovesEditAtTheCaretInCharacters) {
  Tap({150, 20});
  EXPECT_TRUE(placeholder->IsEnabled());
  Type("héllo");
  // The caret counts characters, not bytes: "héllo" is six bytes in UTF-8 but puts the caret at 5.
  EXPECT_EQ(field->caretPosition(), 5u);
  EXPECT_EQ(shown->text(), "héllo");
  EXPECT_FALSE(placeholder->IsEnabled());
  Press(KeyCode::LeftArrow);
  Press(KeyCode::LeftArrow);
  // Two moves left take the caret from 5 to 3, so the text goes in between "hél" and "lo" and
  // leaves the caret at 6.
  Type("<b>");
  EXPECT_EQ(field->text(), "hél<b>lo");
  EXPECT_EQ(shown->plainText(), "hél<b>lo");  // the typing is shown, not read as markup
  // From caret 6, Backspace takes the '>' and leaves "hél<blo"; Home and Delete take the 'h'; the
  // right arrow then steps over the 'é', which the next Backspace removes whole.
  Press(KeyCode::Backspace);
  Press(KeyCode::Home);
  Press(KeyCode::Delete);
  Press(KeyCode::RightArrow);
  Press(KeyCode::Backspace);  // the 'é', two bytes
  EXPECT_EQ(field->text(), "l<blo");
  Press(KeyCode::End);
  EXPECT_EQ(field->caretPosition(), 5u);
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);  // nothing left to remove
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->IsEnabled());
  // The first entry is the whole word, so text pushed in one go is reported as one change, not
  // letter by letter.
  EXPECT_EQ(changes.front(), "héllo");
  EXPECT_EQ(changes.back(), "");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndTheContentTypeFilters) {
  field->SetCharacterLimit(4);
  Tap({150, 20});
  // Five characters of three bytes each: the first four are kept and only the fifth is dropped, so
  // an overlong entry is cut short, not refused.
  Type("日本語です");
  EXPECT_EQ(field->text(), "日本語で");
  Type("x");
  EXPECT_EQ(field->text(), "日本語で");

  struct Case {
    InputField::ContentType type;
    std::string typed;
    std::string kept;
  };
  // Zero means no limit; otherwise the limit of 4 would cut "-1234" short.
  field->SetCharacterLimit(0);
  // Integer keeps a minus only at the front, Email drops spaces and any '@' after the first, and
  // Standard drops control characters and the byte 0xff, which is never valid UTF-8.
  for (const Case& test : {Case{InputField::ContentType::Integer, "-12a3-4", "-1234"},
                           Case{InputField::ContentType::Email, "a b@c@d.e", "ab@cd.e"},
                           Case{InputField::ContentType::Standard, "a b\x01\t\xff!", "a b!"}}) {
    field->SetContentType(test.type);
    field->SetText(test.typed);
    EXPECT_EQ(field->text(), test.kept) << test.typed;
  }
}

TEST_F(InputFieldTest, TheCaretStandsAtItsCharacterAndBlinksOnUnscaledTime) {
  Tap({150, 20});
  Type("Wave");
  Press(KeyCode::LeftArrow);
  const TextLayout& layout = shown->layout();
  ASSERT_EQ(layout.glyphs.size(), 4u);
  ASSERT_TRUE(field->CaretRect().has_value());
  // One move left from the end puts the caret at 3, before the 'e', so it must share the left edge
  // of glyph 3.
  EXPECT_FLOAT_EQ(field->CaretRect()->min.x, layout.glyphs[3].cell.min.x);

  Time::SetTimeScale(0);
  Host().Step(0.01);
  EXPECT_TRUE(field->caretVisible());
  PixelSurface surface(320, 60, {0, 0, 0, 255});
  SurfaceTarget target(surface);
  UIDrawContext context{target, {{0, 0}, {300, 40}}, {{0, 0}, {320, 60}}};
  field->SetCaretColor({1, 0, 0, 1});
  const auto caret = field->GetSceneObject().GetComponentInChildren<InputCaret>();
  ASSERT_TRUE(caret);
  caret->Draw(context);
  const int caretX = static_cast<int>(field->CaretRect()->min.x);
  // Surface rows count down from the top while UI heights count up from the bottom, so height 20
  // in the 60-row surface is row 40.
  EXPECT_EQ(surface.at(caretX, 60 - 20), (Rgba8{255, 0, 0, 255}));
  // One blink lasts 1 / 0.85, about 1.18 seconds, so its visible half ends after about 0.59. The
  // time scale is still 0, so only unscaled time can hide the caret.
  Host().Step(0.6);  // past half of a blink at 0.85 blinks a second
  EXPECT_FALSE(field->caretVisible());
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace stavo
