/*
 * Edits one text by keyboard and touch while focused. The text is UTF-8 but caret_ counts
 * characters, so edits go through ByteOffset to find their bytes. Typed and assigned text both
 * pass Insert's filter, and a change goes through Changed, which updates the label and placeholder
 * before it calls the listeners. Focus starts in ActivateInputField and ends in
 * DeactivateInputField, which reports the final text.
 */
#include "Engine/UI/InputField.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/InputCaret.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {
namespace {

// The @ is left out because Takes allows it only once.
constexpr std::string_view kEmailSymbols = "!#$%&'*+-/=?^_`{|}~.";
constexpr float kCaretWidth = 2;  // screen pixels

// The byte offset of the character at `index` (the end for an index past it).
std::size_t ByteOffset(std::string_view text, std::size_t index) {
  // With a one-byte and then a two-byte character, index 2 gives 1 + 2 = 3.
  std::size_t at = 0;
  for (; index > 0 && at < text.size(); --index) at += DecodeUtf8(text, at).second;
  return at;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).second) ++count;
  return count;
}

bool IsAsciiAlphanumeric(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::size_t InputField::Length() const { return CharacterCount(text_); }

bool InputField::Takes(char32_t character, std::size_t at) const {
  switch (contentType_) {
    case ContentType::Standard:
      return true;
    case ContentType::Integer:
      return (character >= '0' && character <= '9') || (character == '-' && at == 0 && !text_.starts_with('-'));
    case ContentType::Email:
      // The check against 0x80 comes before the cast, which would cut U+0121 down to 0x21 and let
      // it pass as an exclamation mark.
      return IsAsciiAlphanumeric(character) || (character < 0x80 && kEmailSymbols.find(static_cast<char>(character)) != std::string_view::npos) ||
             (character == '@' && text_.find('@') == std::string::npos);
  }
  return false;
}

// Drops control characters and bytes that are no UTF-8, what the content type refuses and what passes
// the limit.
void InputField::Insert(std::string_view typed) {
  for (std::size_t at = 0; at < typed.size();) {
    const auto [character, length] = DecodeUtf8(typed, at);
    const std::string_view bytes = typed.substr(at, length);
    at += length;
    // A U+FFFD that was really typed is three bytes long and is kept.
    const bool malformed = character == 0xFFFD && length == 1;
    // Takes sees the text with the characters inserted so far, so in a pasted "a@b@c" the second @
    // is refused.
    if (malformed || character < 0x20 || character == 0x7F || !Takes(character, caret_)) continue;
    if (characterLimit_ > 0 && Length() >= static_cast<std::size_t>(characterLimit_)) return;
    text_.insert(ByteOffset(text_, caret_), bytes);
    ++caret_;
  }
}

// Counts in characters; a range past the end stops at the end, as ByteOffset does.
void InputField::Erase(std::size_t from, std::size_t count) {
  const std::size_t begin = ByteOffset(text_, from);
  text_.erase(begin, ByteOffset(text_, from + count) - begin);
}

// Filters the new text like typed input and leaves the caret at its end. Listeners hear of it only
// when the filtered result differs: "12a" given to an integer field that holds "12" changes
// nothing.
void InputField::SetText(std::string text) {
  const std::string before = std::move(text_);
  text_.clear();
  caret_ = 0;
  Insert(text);
  if (text_ != before) Changed();
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  const std::size_t length = Length();
  if (characterLimit_ == 0 || length <= static_cast<std::size_t>(characterLimit_)) return;
  // A limit of 3 on 5 characters erases 2 from index 3; the caret is then pulled back if it stood
  // in the lost part.
  Erase(static_cast<std::size_t>(characterLimit_), length - static_cast<std::size_t>(characterLimit_));
  caret_ = std::min(caret_, static_cast<std::size_t>(characterLimit_));
  Changed();
}

void InputField::SetTextComponent(Ref<TextLabel> label) {
  textComponent_ = std::move(label);
  // Typed markup has to show as plain characters, since the caret is placed by matching glyph
  // sources to character indices.
  if (TextLabel* shown = textComponent_.Get()) shown->SetRichText(false);
  Show();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = std::move(placeholder);
  Show();
}

void InputField::Show() {
  if (TextLabel* shown = textComponent_.Get()) shown->SetText(text_);
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::Changed() {
  Show();
  // Iterates over a copy, as a listener may add another and so reallocate the member vector; the
  // new one is first called at the next change.
  const std::vector<TextListener> listeners = valueChanged_;
  for (const TextListener& listener : listeners) listener(text_);
}

void InputField::AddValueChangedListener(TextListener listener) {
  if (listener) valueChanged_.push_back(std::move(listener));
}

void InputField::AddEndEditListener(TextListener listener) {
  if (listener) endEdit_.push_back(std::move(listener));
}

void InputField::ActivateInputField() {
  // A tap on a field already in focus leaves the caret where it is.
  if (focused_ || !IsActiveAndEnabled()) return;
  focused_ = true;
  caret_ = Length();
  blinkStart_ = Time::unscaledTime();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field again returns at the check
  // above instead of recursing.
  focused_ = false;
  const std::vector<TextListener> listeners = endEdit_;
  for (const TextListener& listener : listeners) listener(text_);
}

void InputField::SetCaretPosition(std::size_t position) {
  caret_ = std::min(position, Length());
  // Restarting the blink shows the caret at once in its new place.
  blinkStart_ = Time::unscaledTime();
}

void InputField::Awake() {
  SceneObject& caret = *Engine::Current().CreateObject("Caret");
  caret.GetTransform().SetParent(&GetTransform(), false);
  auto rect = caret.AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  caret.AddComponent<InputCaret>(Ref<InputField>(*this));
}

void InputField::OnPointerClick(const PointerEventData& /*eventData*/) { ActivateInputField(); }

// A field disabled while in focus still reports its end of edit.
void InputField::OnDisable() { DeactivateInputField(); }

// Only touches that begin in this frame count, so a finger dragged out of the field keeps the
// focus. Without a RectTransform every new touch is outside.
bool InputField::TouchBeganOutside() const {
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  for (int index = 0; index < Input::touchCount(); ++index) {
    const Touch touch = Input::GetTouch(index);
    if (touch.phase == TouchPhase::Began && (!rect || !ScreenRectOf(*rect).Contains(touch.position))) return true;
  }
  return false;
}

void InputField::Update() {
  if (!focused_) return;
  // Checked first, so what was typed in the frame of an outside touch is not inserted.
  if (TouchBeganOutside()) {
    DeactivateInputField();
    return;
  }
  const std::string before = text_;
  const std::size_t caretBefore = caret_;
  Insert(Input::inputString());
  // The caret steps back before the erase: from 3 it moves to 2 and character 2 goes.
  if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) Erase(--caret_, 1);
  if (Input::GetKeyDown(KeyCode::Delete) && caret_ < Length()) Erase(caret_, 1);
  if (Input::GetKeyDown(KeyCode::LeftArrow) && caret_ > 0) --caret_;
  if (Input::GetKeyDown(KeyCode::RightArrow) && caret_ < Length()) ++caret_;
  if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
  if (Input::GetKeyDown(KeyCode::End)) caret_ = Length();
  // Comes before the Return key is handled, so value listeners hear the last typed text before the
  // end-edit listeners do.
  if (text_ != before) Changed();
  if (text_ != before || caret_ != caretBefore) blinkStart_ = Time::unscaledTime();
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate_ <= 0) return true;
  const float period = 1 / caretBlinkRate_;
  // A rate of 2 gives a period of 0.5, with the caret shown for the first 0.25 of it.
  return std::fmod(Time::unscaledTime() - blinkStart_, period) < period / 2;
}

std::optional<ScreenRect> InputField::CaretRect() const {
  const TextLabel* label = textComponent_.Get();
  if (label == nullptr || label->layout().lines.empty()) return std::nullopt;
  const TextLayout& layout = label->layout();
  const LaidOutLine& line = layout.lines.front();
  // Stays at the line's left edge when no glyph moves it, as with an empty text.
  float x = line.left;
  for (const LaidOutGlyph& glyph : layout.glyphs) {
    if (glyph.source == LaidOutGlyph::kNoSource) continue;
    if (glyph.source == caret_) {
      x = glyph.cell.min.x;
      break;
    }
    // Remembers the right edge of the last glyph before the caret, for a caret at the end: after 3
    // characters caret_ is 3, no glyph has that source, and x stays at the end of glyph 2.
    if (glyph.source < caret_) x = glyph.cell.max.x;
  }
  return ScreenRect{{x, line.bottom}, {x + kCaretWidth, line.top}};
}

}  // namespace stavo
