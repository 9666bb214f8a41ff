#pragma once
// What every headless game-core test scene stands on: the engine host in a fresh folder, the
// process-wide services as the application registers them (persistence over the engine's preferences)
// with a sound service that logs the effects played, the scene's bus in the registry, and the real
// block templates with a generator made on first use.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/Provider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace Plovix::Game::testing {

// The sound service: the effects played, in order.
class EffectLog final : public TovelGames::Framework::Core::AbstractService,
                        public TovelGames::Framework::Core::Audio::IAudio {
 public:
  void PlayEffect(std::string_view effect, float, float, bool) override { effects.emplace_back(effect); }
  bool IsMuted() override { return false; }
  void ToggleAudio() override {}

  std::vector<std::string> effects;
};

class GameCoreScene : public stavo::testing::EngineTest {
 protected:
  GameCoreScene() {
    namespace Persistence = TovelGames::Framework::Services::Persistence;
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<TovelGames::Framework::Core::Audio::IAudio>(audio_)
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence()));
    BindForScene<MessageBus>(bus_);
    Shell::PlovixServiceProvider::StartServices();
  }

  ~GameCoreScene() override {
    // While the services and the engine still run: a manager may persist on its way out.
    for (auto unbind = unbinds_.rbegin(); unbind != unbinds_.rend(); ++unbind) (*unbind)();
    Shell::PlovixServiceProvider::Destroy();
    generator_.reset();                 // its templates live in the engine
    Shell::ServiceProvider::Destroy();  // the services may flush into the engine
    host_.reset();                      // the scene's objects go before the bus they joined
  }

  // Binds `manager` under T in the scene registry until the scene ends.
  template <class T>
  void BindForScene(std::shared_ptr<Shell::Provider> manager) {
    Shell::PlovixServiceProvider::Bind<T>(std::move(manager));
    unbinds_.push_back(&Unbind<T>);
  }

  // Takes T out of the registry when it is still bound there.
  template <class T>
  static void Unbind() {
    if (Shell::PlovixServiceProvider::HasService<T>()) Shell::PlovixServiceProvider::UnBind<T>();
  }

  // Blocks of the real templates on this scene's bus.
  BlockGenerator& Generator() {
    if (!generator_) generator_ = std::make_unique<BlockGenerator>(blockData_, *bus_);
    return *generator_;
  }

 public:
  // The grid as text, one string per row: the kind's digit for a block, "#" for a cell marked full
  // without a block, "." for an empty cell.
  static std::vector<std::string> PictureOf(const GridSystem::Grid& grid) {
    std::vector<std::string> rows;
    for (const auto& row : grid.GetGridBlocks()) {
      std::string text;
      for (const auto& cell : row) {
        stavo::Ref<IBlock> block = BlockInCell(*cell);
        text += block ? static_cast<char>('0' + static_cast<int>(block->type())) : (cell->HasElement() ? '#' : '.');
      }
      rows.push_back(std::move(text));
    }
    return rows;
  }

 protected:
  std::shared_ptr<EffectLog> audio_ = std::make_shared<EffectLog>();
  std::shared_ptr<MessageBus> bus_ = std::make_shared<MessageBus>();
  BlockData blockData_ = BlockData::Load();

 private:
  std::unique_ptr<BlockGenerator> generator_;
  std::vector<void (*)()> unbinds_;
};

}  // namespace Plovix::Game::testing
