#pragma once
// One language of the language popup, shown by its own name.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Localization/ITextElement.h"
#include "Source/Framework/Core/Infra/Language.h"

namespace Plovix::Shell {

class LanguageButton final : public stavo::Component {
 public:
  // Scene data; the popup sets the language when it builds the list.
  TovelGames::Framework::Core::Infra::Language language = TovelGames::Framework::Core::Infra::Language::EN;
  stavo::Ref<ITextElement> nameText;

 protected:
  void Start() override;
};

}  // namespace Plovix::Shell
