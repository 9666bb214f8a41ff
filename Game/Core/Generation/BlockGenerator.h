#pragma once
// The block generator of one game screen. Each kind's template is kept as an inactive instance, so
// GetTemplate can answer the template's own block.

#include <map>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/Block.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Generation/IBlockGenerator.h"
#include "Game/Core/MessageBus/MessageBus.h"

namespace Plovix::Game {

class BlockGenerator final : public IBlockGenerator {
 public:
  // Needs the running engine. Two templates of one kind throw sys::ArgumentException. `blockData`
  // and `messageBus` must outlive the generator.
  BlockGenerator(const BlockData& blockData, MessageBus& messageBus);
  ~BlockGenerator() override;
  BlockGenerator(const BlockGenerator&) = delete;
  BlockGenerator& operator=(const BlockGenerator&) = delete;

  // An unknown kind throws sys::KeyNotFoundException.
  stavo::Ref<IBlock> Generate(BlockType type) override;
  stavo::Ref<IBlock> GetTemplate(BlockType type) override;

 private:
  struct Entry {
    const BlockTemplate* blockTemplate;
    stavo::Ref<Block> instance;
  };
  const Entry& EntryOf(BlockType type) const;

  std::map<BlockType, Entry> blockTemplates_;
  MessageBus& messageBus_;
  stavo::Ref<stavo::SceneObject> templateRoot_;
};

}  // namespace Plovix::Game
