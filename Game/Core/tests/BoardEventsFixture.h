#pragma once
// A game scene's bus in the registry, real blocks, a recording sound double, the application's
// persistence service over the test engine's preferences, and the board's events published in the
// order the board and its actions publish them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Blocks/Block.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Adapters/ValstashAdapter.h"
#include "Source/Framework/Services/Persistence/PersistencyService.h"

namespace Plovix::Game::testing {

using Blocks = std::vector<stavo::Ref<IBlock>>;

class RecordingAudio final : public TovelGames::Framework::Core::AbstractService,
                             public TovelGames::Framework::Core::Audio::IAudio {
 public:
  void PlayEffect(std::string_view effect, float, float, bool) override { effects.emplace_back(effect); }
  bool IsMuted() override { return false; }
  void ToggleAudio() override {}

  std::vector<std::string> effects;
};

class BoardEventsFixture : public stavo::testing::EngineTest {
 protected:
  BoardEventsFixture() {
    Configuration::ResetDefaultConfiguration();
    namespace Persistence = TovelGames::Framework::Services::Persistence;
    auto db =
        std::make_shared<Persistence::PersistencyService>(std::vector<std::shared_ptr<Persistence::IDataStoreAdapter>>{
            std::make_shared<Persistence::Adapters::ValstashAdapter>(false)});
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<TovelGames::Framework::Core::Audio::IAudio>(audio_)
            .Add<Persistence::IPersistencyService>(db));
    Shell::PlovixServiceProvider::Bind<MessageBus>(bus_);
    Shell::PlovixServiceProvider::StartServices();
  }

  ~BoardEventsFixture() override {
    Unbind<MessageBus>();
    Shell::PlovixServiceProvider::Destroy();
    Shell::ServiceProvider::Destroy();
    Configuration::ResetDefaultConfiguration();
  }

  template <class T>
  static void Unbind() {
    if (Shell::PlovixServiceProvider::HasService<T>()) Shell::PlovixServiceProvider::UnBind<T>();
  }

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

  std::shared_ptr<MessageBus> bus_ = std::make_shared<MessageBus>();
  std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
};

}  // namespace Plovix::Game::testing
