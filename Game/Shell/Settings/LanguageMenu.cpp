/*
 * Fills the popup with a button per available language and wires each click to OnClickLanguage,
 * which changes the language and pops the menu. Without a content object or a template, Start
 * leaves the list unbuilt and does not scroll.
 */
#include "Game/Shell/Settings/LanguageMenu.h"

#include "Engine/UI/Button.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Game/Shell/Settings/LanguageButton.h"

namespace Plovix::Shell::MenuSystem {

void LanguageMenu::Start() {
  stavo::SceneObject* list = content.Get();
  if (list == nullptr || !languageButtonTemplate) return;
  // The click handlers hold this reference and not a raw pointer, so a click after the menu is
  // gone does nothing.
  const stavo::Ref<LanguageMenu> self(*this);
  for (const auto language : ServiceProvider::GetLocalization()->availableLanguages()) {
    const stavo::Ref<stavo::SceneObject> instance =
        languageButtonTemplate->Instantiate(list->GetWorld(), {}, {}, &list->GetTransform());
    instance->GetTransform().SetLocalScale({1, 1, 1});
    // Has to be set before the button's own Start, which reads it for the name to show.
    if (const auto button = instance->GetComponent<LanguageButton>()) button->language = language;
    if (const auto click = instance->GetComponent<stavo::Button>()) {
      click->AddClickListener([self, language] {
        if (LanguageMenu* menu = self.Get()) menu->OnClickLanguage(language);
      });
    }
  }
  StartRoutine(ScrollToTopLater());
}

stavo::Routine LanguageMenu::ScrollToTopLater() {
  co_yield stavo::NextFrame{};
  co_yield stavo::NextFrame{};
  if (scrollToTop) scrollToTop();
}

void LanguageMenu::OnClickLanguage(TovelGames::Framework::Core::Infra::Language language) {
  ServiceProvider::GetLocalization()->ChangeLanguage(language);
  if (IMenuManager* stack = menuManager().Get()) stack->Pop();
}

}  // namespace Plovix::Shell::MenuSystem
