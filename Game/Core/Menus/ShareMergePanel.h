#pragma once
// The level panel of a share overlay: the level reached and how much of the next one is done.

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/Localization/ITextElement.h"

namespace Plovix::Shell::MenuSystem {

class ShareMergePanel final : public stavo::Component {
 public:
  stavo::Ref<ITextElement> LevelText;
  stavo::Ref<ITextElement> RatioText;

  // `percentage` of the next level, written as "%<percentage> COMPLETED".
  void Init(std::int32_t level, std::int32_t percentage);
};

}  // namespace Plovix::Shell::MenuSystem
