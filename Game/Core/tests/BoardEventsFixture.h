#pragma once
// Real blocks and the board's events published on the scene's bus in the order the board and its
// actions publish them.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Ref.h"
#include "Game/Core/Blocks/Block.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/tests/GameCoreScene.h"

namespace Plovix::Game::testing {

using Blocks = std::vector<stavo::Ref<IBlock>>;

// Statistics and score both follow the configuration, which each test starts and leaves at its defaults.
class BoardEventsFixture : public GameCoreScene {
 protected:
  BoardEventsFixture() { Configuration::ResetDefaultConfiguration(); }
  ~BoardEventsFixture() override { Configuration::ResetDefaultConfiguration(); }

  stavo::Ref<IBlock> NewBlock(BlockType type) {
    stavo::SceneObject& object = NewObject("Block");
    auto block = object.AddComponent<Block>(type, object.AddComponent<stavo::SpriteRenderer>(), nullptr, nullptr);
    block->Init(*bus_);
    return block;
  }

  Blocks NewBlocks(BlockType type, int count) {
    Blocks blocks;
    for (int i = 0; i < count; ++i) blocks.push_back(NewBlock(type));
    return blocks;
  }

  void Publish(MessageBus::Topic topic, sys::Object origin, MessageBus::EventData data = {}) {
    bus_->Publish(MessageBus::Event(topic, std::move(origin),
                                    data.empty() ? nullptr : std::make_shared<const MessageBus::EventData>(data)));
  }

  // One merge of `size` new blocks of `kind`: BLOCKS_MERGE, the others' BLOCK_DESTROY, the level-up of
  // the survivor (the last block) and its BLOCK_DESTROY. Returns the new block.
  stavo::Ref<IBlock> Merge(std::uint32_t chainID, BlockType kind, int size) {
    const Blocks group = NewBlocks(kind, size);
    Publish(MessageBus::Topic::BLOCKS_MERGE, nullptr, {{"blocks", group}, {"chainID", chainID}});
    for (int i = 0; i + 1 < size; ++i) group[static_cast<std::size_t>(i)]->Destroy();
    const stavo::Ref<IBlock> survivor = group.back();
    stavo::Ref<IBlock> newBlock = NewBlock(static_cast<BlockType>(static_cast<int>(kind) + 1));
    Publish(MessageBus::Topic::BLOCK_LEVELUP, survivor, {{"old_block", survivor}, {"new_block", newBlock}});
    survivor->Destroy();
    return newBlock;
  }

  void EndChain(std::uint32_t chainID) { Publish(MessageBus::Topic::MERGE_CHAIN_END, nullptr, {{"chainID", chainID}}); }

  // EIGHT_EXPLODE, then BLOCK_DESTROY of every cleared block and of the EIGHT.
  void Explode(const Blocks& cleared) {
    const stavo::Ref<IBlock> eight = NewBlock(BlockType::EIGHT);
    Publish(MessageBus::Topic::EIGHT_EXPLODE, eight, {{"explodedBlocks", cleared}});
    for (const auto& block : cleared) block->Destroy();
    eight->Destroy();
  }

};

}  // namespace Plovix::Game::testing
