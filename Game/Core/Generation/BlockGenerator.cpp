/*
 * Creates blocks by cloning the prefab of their kind. The constructor also makes one instance per
 * kind under an inactive root, and GetTemplate answers that instance while Generate goes back to
 * the prefab. Both look the kind up through EntryOf, which throws for a kind without a template.
 */
#include "Game/Core/Generation/BlockGenerator.h"

#include <string>

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"

namespace Plovix::Game {

BlockGenerator::BlockGenerator(const BlockData& blockData, MessageBus& messageBus) : messageBus_(messageBus) {
  stavo::Engine& engine = stavo::Engine::Current();
  // Inactive, so the template instances never wake, draw or take hits.
  templateRoot_ = engine.CreateObject("BlockTemplates");
  templateRoot_->SetActive(false);
  for (const BlockTemplate& blockTemplate : blockData.templates) {
    if (blockTemplates_.contains(blockTemplate.type)) {
      // The destructor does not run when a constructor throws, so the root has to be destroyed
      // here.
      engine.Destroy(templateRoot_);
      throw sys::ArgumentException("An item with the same key has already been added. Key: " +
                                   std::to_string(static_cast<int>(blockTemplate.type)));
    }
    stavo::Ref<stavo::SceneObject> instance = blockTemplate.prefab.Instantiate(
        engine.GetWorld(), stavo::Vector3::Zero(), stavo::Vector3::Zero(), &templateRoot_->GetTransform());
    // The entry points into blockData.templates, which is why that data must outlive the
    // generator.
    blockTemplates_.emplace(blockTemplate.type, Entry{&blockTemplate, instance->GetComponent<Block>()});
  }
}

BlockGenerator::~BlockGenerator() {
  // The engine may already be gone at shutdown.
  if (stavo::Engine::Exists()) stavo::Engine::Current().Destroy(templateRoot_);
}

const BlockGenerator::Entry& BlockGenerator::EntryOf(BlockType type) const {
  const auto found = blockTemplates_.find(type);
  if (found == blockTemplates_.end()) {
    throw sys::KeyNotFoundException("The given key '" + std::to_string(static_cast<int>(type)) +
                                    "' was not present in the dictionary.");
  }
  return found->second;
}

stavo::Ref<IBlock> BlockGenerator::Generate(BlockType type) {
  const Entry& entry = EntryOf(type);
  // No parent is passed, so the clone does not land under the inactive root.
  stavo::Ref<stavo::SceneObject> clone = entry.blockTemplate->prefab.Instantiate(
      stavo::Engine::Current().GetWorld(), stavo::Vector3::Zero(), stavo::Vector3::Zero());
  stavo::Ref<Block> block = clone->GetComponent<Block>();
  block->Init(messageBus_);
  return block;
}

stavo::Ref<IBlock> BlockGenerator::GetTemplate(BlockType type) { return EntryOf(type).instance; }

}  // namespace Plovix::Game
