#pragma once
// The animation registry of the game scene, bound in the scene registry as IBlockAnimationManager.

#include <map>
#include <string>
#include <string_view>

#include "Game/Core/Blocks/BlockAnimationData.h"
#include "Game/Core/Blocks/IBlockAnimationManager.h"
#include "Game/Shell/Providers/Provider.h"

namespace Plovix::Game {

class BlockAnimationManager final : public IBlockAnimationManager, public Shell::Provider {
 public:
  // From the "BlockAnimationData" asset of the running engine.
  BlockAnimationManager();
  // Two entries with one key throw sys::ArgumentException.
  explicit BlockAnimationManager(BlockAnimationData data);

  stavo::Ref<MergeAnimation> GetAnimation(std::string_view key) override;
  stavo::Ref<MergeAnimation> GetSevenAnimation(std::string_view key) override;

  void Awake() override {}
  void Start() override {}
  void Destroy() override {}

 private:
  const AnimationInfo* Find(std::string_view key) const;
  static stavo::Ref<MergeAnimation> Clone(const stavo::Prefab* animationTemplate, const AnimationInfo& info);

  BlockAnimationData data_;
  std::map<std::string, const AnimationInfo*, std::less<>> dataDictionary_;
};

}  // namespace Plovix::Game
