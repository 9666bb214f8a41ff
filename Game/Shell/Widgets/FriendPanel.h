#pragma once
// A friend's row in a score list: picture, score and name, filled by whoever shows it. No behaviour.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell {

class FriendPanel final : public stavo::Component {
 public:
  stavo::Ref<stavo::Graphic> profileImage;
  stavo::Ref<ITextElement> scoreText;
  stavo::Ref<ITextElement> nameText;
};

}  // namespace Plovix::Shell
