#pragma once
// The in-game starter-pack offer: it opens itself at most once per install, and only once the store
// has its products.

#include "Game/Shell/Store/StarterPackController.h"

namespace Plovix::Shell {

class StarterPackControllerInGame final : public StarterPackController {
 public:
  static constexpr const char* OpenedInGameKey = "opened_starter_inGame";

  // Uses up the in-game opening when it answers true, before the offer window is checked.
  bool CanPackageStart() override;
  // The model's scene action only.
  void ActivateModel() override;
};

}  // namespace Plovix::Shell
