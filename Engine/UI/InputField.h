#pragma once
// A single-line text entry on a UI rectangle. A tap on it focuses it (PointerClicks delivers the tap);
// while focused, each frame's typed text (Input::inputString) is inserted at the caret, then the editing
// keys apply: Backspace and Delete remove a character, Left, Right, Home and End move the caret, Return
// ends the edit. A touch that begins outside its rectangle, Return, DeactivateInputField or disabling
// it ends the edit, which onEndEdit hears. Every change of the text, typed or set, reaches onValueChanged.
//
// The text is shown by the text label it is given (markup shown as typed), the placeholder graphic only
// while the text is empty; both are owned by the scene, the field only refers to them. The caret blinks
// on unscaled time, drawn by an InputCaret the field puts on a child object when it first wakes. Positions and the limit count characters
// (UTF-8 code points), not bytes. Main thread; input in Update, the caret in the render phase.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

class TextLabel;

class InputField final : public Component, public IPointerClickHandler {
 public:
  // Standard takes any character; Email the characters of an e-mail address with one '@'; Integer
  // digits and a leading '-'.
  enum class ContentType { Standard, Email, Integer };
  using TextListener = std::function<void(const std::string& text)>;

  const std::string& text() const { return text_; }
  // Keeps what the content type takes, up to the limit; the caret goes to the end.
  void SetText(std::string text);

  const Ref<TextLabel>& textComponent() const { return textComponent_; }
  void SetTextComponent(Ref<TextLabel> label);
  const Ref<Graphic>& placeholder() const { return placeholder_; }
  void SetPlaceholder(Ref<Graphic> placeholder);

  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type) { contentType_ = type; }
  // In characters; 0: none.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  // Blinks a second.
  float caretBlinkRate() const { return caretBlinkRate_; }
  void SetCaretBlinkRate(float rate) { caretBlinkRate_ = rate; }
  Color caretColor() const { return caretColor_; }
  void SetCaretColor(Color color) { caretColor_ = color; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Characters before the caret.
  std::size_t caretPosition() const { return caret_; }
  void SetCaretPosition(std::size_t position);
  // Focused and in the shown half of a blink.
  bool caretVisible() const;
  // Where the caret is drawn, in screen pixels; none without a text component.
  std::optional<ScreenRect> CaretRect() const;

  void AddValueChangedListener(TextListener listener);
  void AddEndEditListener(TextListener listener);

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Insert(std::string_view typed);
  void Erase(std::size_t from, std::size_t count);
  void Changed();
  void Show();
  bool Takes(char32_t character, std::size_t at) const;
  bool TouchBeganOutside() const;
  std::size_t Length() const;

  std::string text_;
  std::size_t caret_ = 0;
  Ref<TextLabel> textComponent_;
  Ref<Graphic> placeholder_;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  float caretBlinkRate_ = 0.85f;
  Color caretColor_ = Color::FromRgb8(50, 50, 50);
  float blinkStart_ = 0;
  bool focused_ = false;
  std::vector<TextListener> valueChanged_;
  std::vector<TextListener> endEdit_;
};

}  // namespace stavo
