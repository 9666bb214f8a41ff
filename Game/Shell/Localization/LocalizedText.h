#pragma once
// Keeps the text element on its own object in the current language: its key's text, or the default
// string while the key has none.

#include <memory>
#include <optional>
#include <string>

#include "Base/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Localization/ILocalization.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Game/Shell/Localization/LocalizationKeys.h"
#include "Source/Framework/Core/Infra/Language.h"

namespace Plovix::Shell {

class LocalizedText : public stavo::Component {
 public:
  // Scene data.
  LocalizationKeys key = LocalizationKeys::SCORE;
  std::string defaultString;

 protected:
  void Awake() override;
  // Follows the localization service's language from here on (TVException 60400003 when it is not
  // registered).
  void Start() override;
  void OnDestroy() override;

 private:
  using Localization = TovelGames::Framework::Services::Localization::ILocalization<TovelGames::Framework::Core::Infra::Language>;

  void Refresh(const Localization& localization);

  stavo::Ref<ITextElement> targetText_;
  // Not owned: the service container keeps the service.
  std::weak_ptr<Localization> localization_;
  std::optional<sys::SubscriptionId> subscription_;
};

}  // namespace Plovix::Shell
