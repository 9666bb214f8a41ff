#pragma once
// Messages shown one at a time in a dialog the scene gives, oldest first. A dismissible message offers
// the OK button, which shows the next one, and waits while another is showing; a message that is not
// dismissible hides the OK button and takes the dialog at once. While this object is inactive
// messages only queue. The scene owns the panel, the label and the button; they are given at
// construction, and the manager binds the button when it wakes. Main thread.

#include <deque>
#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"

namespace Qalvi::QADE::DebugMenu {

class UIDialogManager final : public stavo::Component {
 public:
  // The remembered manager; when there is none (or it was destroyed), the first active one in the scene.
  static stavo::Ref<UIDialogManager> Instance();

  UIDialogManager(stavo::Ref<stavo::SceneObject> panel, stavo::Ref<stavo::TextLabel> messageLabel,
                  stavo::Ref<stavo::Button> okButton)
      : panel_(std::move(panel)), messageLabel_(std::move(messageLabel)), okButton_(std::move(okButton)) {}

  // Queues the message and shows the OK button exactly for a dismissible one; always false.
  bool ShowDialog(std::string message, bool isDismissible);
  // Shows nothing: this build is never the editor.
  bool ShowDialogIfEditor(const std::string& message, float time);
  void OkButtonClicked() { ShowNextMessage(); }
  // Drops every queued message and hides the dialog.
  void DismissDialog();

  bool IsShowing() const { return isShowing_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowNextMessage();
  void ShowPanel(bool shown);

  stavo::Ref<stavo::SceneObject> panel_;
  stavo::Ref<stavo::TextLabel> messageLabel_;
  stavo::Ref<stavo::Button> okButton_;
  bool isShowing_ = false;
  std::deque<std::string> messages_;
};

}  // namespace Qalvi::QADE::DebugMenu
