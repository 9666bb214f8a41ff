/*
 * Gives screens small helpers that test a reference before using it, so a missing label, button or
 * event system turns the call into a no-op. Text looks up the localization service in the same
 * spirit.
 */
#include "Game/Shell/Menus/ScreenParts.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Game/Shell/Ads/IFillImage.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::Shell::ScreenParts {

std::string Text(LocalizationKeys key) {
  // The result of GetLocalization is dereferenced untested below, so the service has to be
  // registered first.
  if (!TovelGames::Framework::Core::ServiceLocator::Instance()
           .HasService<TovelGames::Framework::Services::Localization::ILocalization<TovelGames::Framework::Core::Infra::Language>>()) {
    return {};
  }
  return ServiceProvider::GetLocalization()->GetString(key).value_or("");
}

void SetText(const stavo::Ref<ITextElement>& label, std::string text) {
  if (ITextElement* element = label.Get()) element->SetText(std::move(text));
}

void SetColor(const stavo::Ref<ITextElement>& label, stavo::Color color) {
  // A cast of a null pointer gives null, so this one test covers both a missing label and one
  // without IColorable.
  if (auto* tinted = dynamic_cast<IColorable*>(label.Get())) tinted->SetColor(color);
}

void SetVisible(const stavo::Ref<stavo::Button>& button, bool visible) {
  if (stavo::Button* element = button.Get()) element->GetSceneObject().SetActive(visible);
}

void SetInputEnabled(bool enabled) {
  if (stavo::EventSystem* events = stavo::EventSystem::current().Get()) events->SetEnabled(enabled);
}

}  // namespace Plovix::Shell::ScreenParts
