#pragma once
// The language popup: one button per language the game has texts in, by its own name; choosing one
// switches the game's texts and closes the popup. The list is built before the popup's first frame and
// scrolled to its top two frames later. The game time stands still while it shows.

#include <optional>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/Menus/TimeStoppingPopup.h"
#include "Source/Framework/Core/Infra/Language.h"

namespace Plovix::Shell::MenuSystem {

class LanguageMenu final : public TimeStoppingPopup {
 public:
  explicit LanguageMenu(bool isOverlay = true) : TimeStoppingPopup(MenuType::Language, isOverlay) {}

  // Scene data: the template of a button (its root carries a LanguageButton and a stavo::Button) and the
  // list's content. The list scrolls to its top through `scrollToTop` when the scene gives a scroll view.
  std::optional<stavo::Prefab> languageButtonTemplate;
  stavo::Ref<stavo::SceneObject> content;
  std::function<void()> scrollToTop;

  void OnClickLanguage(TovelGames::Framework::Core::Infra::Language language);

 protected:
  void Start() override;

 private:
  stavo::Routine ScrollToTopLater();
};

}  // namespace Plovix::Shell::MenuSystem
