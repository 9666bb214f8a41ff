/*
 * Shows one localized text and follows the language. Awake finds the text element, Start
 * subscribes, and OnDestroy ends the subscription, whose handler points to this component.
 */
#include "Game/Shell/Localization/LocalizedText.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell {

void LocalizedText::Awake() { targetText_ = GetSceneObject().GetComponent<ITextElement>(); }

void LocalizedText::Start() {
  const std::shared_ptr<Localization> localization = ServiceProvider::GetLocalization();
  localization_ = localization;
  subscription_ = localization->AddOnLanguageChange([this](Localization& sender) { Refresh(sender); });
  // The event reports later changes only, so the first text is set here.
  Refresh(*localization);
}

void LocalizedText::OnDestroy() {
  // Empty when Start has not subscribed.
  if (!subscription_) return;
  if (const std::shared_ptr<Localization> localization = localization_.lock()) {
    localization->RemoveOnLanguageChange(*subscription_);
  }
  subscription_.reset();
}

void LocalizedText::Refresh(const Localization& localization) {
  if (ITextElement* target = targetText_.Get()) {
    target->SetText(localization.GetString(key, defaultString).value_or(std::string()));
  }
}

}  // namespace Plovix::Shell
