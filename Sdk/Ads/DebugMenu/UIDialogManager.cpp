/*
 * Keeps a queue of messages and a flag for whether one is on screen; ShowNextMessage alone takes
 * from the queue, called by a new message or by the OK button.
 */
#include "Sdk/Ads/DebugMenu/UIDialogManager.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

stavo::Ref<UIDialogManager>& RememberedDialogManager() {
  static stavo::Ref<UIDialogManager> remembered;
  return remembered;
}

}  // namespace

stavo::Ref<UIDialogManager> UIDialogManager::Instance() {
  auto& remembered = RememberedDialogManager();
  // A destroyed manager makes the remembered reference false, so the next call searches again.
  if (!remembered && stavo::Engine::Exists()) remembered = stavo::Engine::Current().FindObjectOfType<UIDialogManager>();
  return remembered;
}

bool UIDialogManager::ShowDialog(std::string message, bool isDismissible) {
  AdLogger::Info("Adding message");
  messages_.push_back(std::move(message));
  if (okButton_) okButton_->GetSceneObject().SetActive(isDismissible);
  // With one message showing, a second dismissible one stays queued until OK is clicked.
  const bool waits = isDismissible && isShowing_;
  if (!waits && GetSceneObject().ActiveInHierarchy()) ShowNextMessage();
  return false;
}

bool UIDialogManager::ShowDialogIfEditor(const std::string& /*message*/, float /*time*/) { return false; }

void UIDialogManager::DismissDialog() {
  messages_.clear();
  ShowPanel(false);
  isShowing_ = false;
}

void UIDialogManager::Awake() {
  ShowPanel(false);
  // The button may outlive this manager when the scene places it elsewhere.
  if (okButton_) {
    okButton_->AddClickListener([self = stavo::Ref<UIDialogManager>(*this)] {
      if (self) self->OkButtonClicked();
    });
  }
}

// The queue survives. Clearing the flag matters: otherwise the next dismissible message would wait
// for a dialog that is no longer visible.
void UIDialogManager::OnDisable() {
  ShowPanel(false);
  isShowing_ = false;
}

void UIDialogManager::ShowNextMessage() {
  AdLogger::Info("ShowNextMessage");
  // Reached when OK is clicked on the last message, which closes the dialog.
  if (messages_.empty()) {
    ShowPanel(false);
    isShowing_ = false;
    return;
  }
  isShowing_ = true;
  ShowPanel(true);
  if (messageLabel_) messageLabel_->SetText(std::move(messages_.front()));
  messages_.pop_front();
  AdLogger::Info("ShowNextMessage setting message.");
}

void UIDialogManager::ShowPanel(bool shown) {
  if (panel_) panel_->SetActive(shown);
}

}  // namespace Qalvi::QADE::DebugMenu
