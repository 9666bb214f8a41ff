/*
 * Runs the credits: Present rewinds PosY and reports completion at once, and Update advances it by
 * frames, not seconds, so 60 frames move the text 120 units.
 */
#include "Game/Shell/Widgets/AboutUsPanel.h"

#include "Engine/UI/RectTransform.h"

namespace Plovix::Shell::MenuSystem {

void AboutUsPanel::Start() {
  if (!CloseButton) return;
  // A Ref, so a click after the panel is destroyed does nothing.
  const stavo::Ref<AboutUsPanel> self(*this);
  CloseButton->AddClickListener([self] {
    if (AboutUsPanel* panel = self.Get()) panel->OnClose();
  });
}

void AboutUsPanel::Present(std::function<void()> onComplete) {
  PosY = 0;
  if (onComplete) onComplete();
}

void AboutUsPanel::OnClose() {
  if (IMenuManager* manager = menuManager().Get()) manager->Pop();
}

void AboutUsPanel::Update() {
  PosY += ScrollPerFrame;
  if (stavo::SceneObject* text = SlidingText.Get()) stavo::SetLocalPosition(*text, {0, PosY, 0});
}

}  // namespace Plovix::Shell::MenuSystem
