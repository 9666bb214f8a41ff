/*
 * On Start writes the name of its language into nameText, or nothing when that reference is empty.
 */
#include "Game/Shell/Settings/LanguageButton.h"

#include "Source/Framework/Core/Infra/LanguageExtensions.h"

namespace Plovix::Shell {

void LanguageButton::Start() {
  if (ITextElement* text = nameText.Get()) text->SetText(TovelGames::Framework::Core::Infra::LanguageExtensions::GetName(language));
}

}  // namespace Plovix::Shell
