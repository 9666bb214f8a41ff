#pragma once
// Short messages shown one after the other, each for its own time in scaled seconds, in a panel the
// scene gives (a child of this object, hidden while nothing is shown). Messages queue in order of
// arrival; while this object is inactive they wait, and the next toast made while it is active shows
// them first. The toast routine runs on this component from the call that starts it; disabling the
// component stops it and hides the panel, keeping what is still queued. The scene owns the panel and
// the label and gives them at construction, so they are there when the manager wakes. Main thread.

#include <deque>
#include <string>
#include <utility>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"

namespace Qalvi::QADE::DebugMenu {

class UIToastManager final : public stavo::Component {
 public:
  struct ToastMessage {
    std::string message;
    float duration = 0;  // seconds
  };

  // The remembered manager; when there is none (or it was destroyed), the first active one in the scene.
  static stavo::Ref<UIToastManager> Instance();
  // The debug menu's notices: three seconds each on the instance; nothing when there is none.
  static void Notice(std::string message);

  UIToastManager(stavo::Ref<stavo::SceneObject> panel, stavo::Ref<stavo::TextLabel> messageLabel)
      : panel_(std::move(panel)), messageLabel_(std::move(messageLabel)) {}

  // Queues the message; true when that started the toast routine, false when it waits (a toast is
  // showing, or this object is inactive).
  bool Toast(std::string message, float time);
  // Shows nothing: this build is never the editor.
  bool ShowToastIfEditor(const std::string& message, float time);

  bool IsToasting() const { return isToasting_; }
  const std::deque<ToastMessage>& Queued() const { return messages_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  stavo::Routine ShowToasts();
  void ShowPanel(bool shown);

  stavo::Ref<stavo::SceneObject> panel_;
  stavo::Ref<stavo::TextLabel> messageLabel_;
  bool isToasting_ = false;
  std::deque<ToastMessage> messages_;
};

}  // namespace Qalvi::QADE::DebugMenu
