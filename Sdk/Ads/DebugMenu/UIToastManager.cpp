/*
 * Queues timed messages and lets one routine show them in turn; the flag isToasting_ keeps a
 * second routine from starting.
 */
#include "Sdk/Ads/DebugMenu/UIToastManager.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Routines/Waits.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

stavo::Ref<UIToastManager>& RememberedToastManager() {
  static stavo::Ref<UIToastManager> remembered;
  return remembered;
}

}  // namespace

stavo::Ref<UIToastManager> UIToastManager::Instance() {
  auto& remembered = RememberedToastManager();
  if (!remembered && stavo::Engine::Exists()) remembered = stavo::Engine::Current().FindObjectOfType<UIToastManager>();
  return remembered;
}

void UIToastManager::Notice(std::string message) {
  if (auto toasts = Instance()) toasts->Toast(std::move(message), 3.0f);
}

bool UIToastManager::Toast(std::string message, float time) {
  messages_.push_back({std::move(message), time});
  // The message is already queued here, so false means only that this call started no routine.
  if (isToasting_ || !GetSceneObject().ActiveInHierarchy()) return false;
  StartRoutine(ShowToasts());
  return true;
}

bool UIToastManager::ShowToastIfEditor(const std::string& /*message*/, float /*time*/) { return false; }

void UIToastManager::Awake() { ShowPanel(false); }

void UIToastManager::OnDisable() {
  ShowPanel(false);
  isToasting_ = false;
  // A stopped routine never reaches its own last lines, so the panel and the flag are reset above.
  StopAllRoutines();
}

stavo::Routine UIToastManager::ShowToasts() {
  isToasting_ = true;
  ShowPanel(true);
  // The queue is checked again after each wait, so a toast added meanwhile is shown by the same
  // routine: two of 3 seconds take about 6.
  while (!messages_.empty()) {
    ToastMessage next = std::move(messages_.front());
    messages_.pop_front();
    if (messageLabel_) messageLabel_->SetText(std::move(next.message));
    co_yield stavo::WaitForSeconds{next.duration};
  }
  ShowPanel(false);
  isToasting_ = false;
}

void UIToastManager::ShowPanel(bool shown) {
  if (panel_) panel_->SetActive(shown);
}

}  // namespace Qalvi::QADE::DebugMenu
