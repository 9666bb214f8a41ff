#pragma once
// On the started facade of StartedFacadeTest: a canvas with the menu's toast and dialog, and the
// controls a scene would give an ad panel, laid out one per row so that the UI probe can tap them.
// What the panels show is read as a tester reads it: the toast on screen and those queued behind it,
// the dialog and those waiting for OK.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Sdk/Ads/DebugMenu/UIDialogManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

namespace Qalvi::QADE::DebugMenu {

// Whether a captured console line contains `part`.
bool Logged(const stavo::ConsoleCapture& console, std::string_view part);

class AdPanelTest : public StartedFacadeTest {
 protected:
  AdPanelTest();
  ~AdPanelTest() override;

  // Frames of 0.05 s of game and real time until `done`.
  bool StepUntil(const std::function<bool()>& done);
  void StepSeconds(double seconds);

  stavo::SceneObject& Canvas() { return *canvas_; }
  // A child with a RectTransform, 1000 px wide and `height` high, in the next free row of the canvas's
  // column (rows are 10 px apart).
  stavo::SceneObject& Row(stavo::SceneObject& parent, const std::string& name, float height = 50);
  stavo::Ref<stavo::TextLabel> Label(stavo::SceneObject& parent, const std::string& name);
  // A button with a label "<name>" below it.
  stavo::Ref<stavo::Button> Button(stavo::SceneObject& parent, const std::string& name);
  stavo::Ref<stavo::InputField> Field(stavo::SceneObject& parent, const std::string& name);
  stavo::Ref<stavo::Toggle> Toggle(stavo::SceneObject& parent, const std::string& name);

  // The toast on screen, then the queued ones; the dialog's message, then each one OK brings (pressed
  // here, so the dialog ends empty).
  std::vector<std::string> Toasts() const;
  std::vector<std::string> TakeDialogs();
  // Ends the toasts on screen and drops every dialog message.
  void ClearMessages();

  // Turns the screen by swapping its width and height.
  void Rotate();

  stavo::testing::UiProbe probe{Host()};

 private:
  stavo::SceneObject* canvas_ = nullptr;
  stavo::Ref<UIToastManager> toasts_;
  stavo::Ref<UIDialogManager> dialogs_;
  float nextRowY_ = -15;
};

}  // namespace Qalvi::QADE::DebugMenu
