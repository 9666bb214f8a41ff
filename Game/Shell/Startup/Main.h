#pragma once
// The main-menu scene's start-up component: wires the menu's managers, shows a pending terms notice,
// makes the persistent save manager and pause fixer, and sends the back key to the screen stack.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Menus/MenuManager.h"

namespace Plovix::Shell {

class Main final : public stavo::Component {
 public:
  explicit Main(stavo::Ref<MenuSystem::MenuManager> menuManager) : menuManager_(std::move(menuManager)) {}

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  stavo::Ref<MenuSystem::MenuManager> menuManager_;
};

}  // namespace Plovix::Shell
