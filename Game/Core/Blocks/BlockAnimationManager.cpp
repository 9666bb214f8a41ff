/*
 * Finds animation entries by key and instantiates a new object for each successful request. An
 * unknown key or an entry without the wanted template gives an empty reference and no exception,
 * so callers have to check the result.
 */
#include "Game/Core/Blocks/BlockAnimationManager.h"

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/SceneObject.h"

namespace Plovix::Game {

BlockAnimationManager::BlockAnimationManager() : BlockAnimationManager(BlockAnimationData::Load()) {}

BlockAnimationManager::BlockAnimationManager(BlockAnimationData data) : data_(std::move(data)) {
  // The map stores pointers into `data_.animations`, so it is filled after the data has moved into
  // the member, and that vector must not grow or be reordered later.
  for (const AnimationInfo& info : data_.animations) {
    if (!dataDictionary_.emplace(info.key, &info).second) {
      throw sys::ArgumentException("An item with the same key has already been added. Key: " + info.key);
    }
  }
}

const AnimationInfo* BlockAnimationManager::Find(std::string_view key) const {
  const auto found = dataDictionary_.find(key);
  return found == dataDictionary_.end() ? nullptr : found->second;
}

stavo::Ref<MergeAnimation> BlockAnimationManager::Clone(const stavo::Prefab* animationTemplate,
                                                        const AnimationInfo& info) {
  if (animationTemplate == nullptr) return nullptr;
  // Only the rotation comes from the entry; the clone starts at the origin and the caller has to
  // place it.
  stavo::Ref<stavo::SceneObject> clone =
      animationTemplate->Instantiate(stavo::Engine::Current().GetWorld(), stavo::Vector3::Zero(), info.rotation);
  return clone->GetComponent<MergeAnimation>();
}

stavo::Ref<MergeAnimation> BlockAnimationManager::GetAnimation(std::string_view key) {
  const AnimationInfo* info = Find(key);
  return info ? Clone(info->animationTemplate.get(), *info) : nullptr;
}

stavo::Ref<MergeAnimation> BlockAnimationManager::GetSevenAnimation(std::string_view key) {
  const AnimationInfo* info = Find(key);
  return info ? Clone(info->sevenTemplate.get(), *info) : nullptr;
}

}  // namespace Plovix::Game
