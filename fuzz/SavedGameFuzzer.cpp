// A fuzzed "gameState" text loaded as a game scene's start loads it: the first byte picks the mode, the
// rest is the stored text. A text the saved-game check refuses is gone from the store afterwards; one
// it accepts stays and is restored into a fresh scene's board of that mode, which takes it or refuses
// it with sys::ArgumentException (a block off the board or on a taken cell) and then starts a new game
// on a fresh board. Either way the game plays on: nothing else may escape, nothing may crash.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Blocks/BlockAnimationManager.h"
#include "Game/Core/Blocks/BlockData.h"
#include "Game/Core/Board/Variants/MultiPieceTrayBoard.h"
#include "Game/Core/Board/Variants/RegularBoard.h"
#include "Game/Core/Configuration/Configuration.h"
#include "Game/Core/Generation/BlockGenerator.h"
#include "Game/Core/Generation/PieceGenerator.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Save/SaveManager.h"
#include "Game/Core/Save/SavedGameRestore.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Core/Trays/RegularPieceTray.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Audio/Testing/SilentAudio.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using namespace Plovix::Game;
using Mode = Configuration::Mode;

using TovelGames::Framework::Core::Audio::Testing::SilentAudio;

// What outlives every input: the process-wide services, the scene registry's bus and animation
// registry, and the generators a game scene builds once.
struct GameServices {
  GameServices() {
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<TovelGames::Framework::Core::Audio::IAudio>(std::make_shared<SilentAudio>())
            .Add<TovelGames::Framework::Services::Persistence::IPersistencyService>(
                TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence()));
    Plovix::Shell::PlovixServiceProvider::Bind<MessageBus>(bus);
    Plovix::Shell::PlovixServiceProvider::Bind<IBlockAnimationManager>(std::make_shared<BlockAnimationManager>());
    Plovix::Shell::PlovixServiceProvider::StartServices();
  }

  // First: the assets below come from the engine.
  stavo::HeadlessHost& host = Engine();
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
  BlockData blockData = BlockData::Load();
  std::shared_ptr<BlockGenerator> blocks = std::make_shared<BlockGenerator>(blockData, *bus);
  // By mode number.
  std::unique_ptr<PieceGenerator> pieces[4] = {
      PieceGenerator::Load("PieceGenerators/Normal"), PieceGenerator::Load("PieceGenerators/Vanilla"),
      PieceGenerator::Load("PieceGenerators/NextPiece"), PieceGenerator::Load("PieceGenerators/ThreePiece")};
};

GameServices& Services() {
  // Never destroyed, like the engine it stands on.
  static GameServices* const services = new GameServices();
  return *services;
}

// One game scene of the mode: a grid, the mode's tray and board, and the game's working copy of the
// mode's piece generator.
struct GameScene {
  explicit GameScene(Mode mode) {
    GameServices& services = Services();
    const bool threePiece = mode == Mode::ThreePiece;
    pieces = services.pieces[static_cast<std::size_t>(mode)]->Clone();
    pieces->Init(services.blocks, services.bus);
    grid = NewObject("Grid").AddComponent<GridSystem::Grid>();
    if (threePiece) {
      std::vector<stavo::Ref<stavo::SceneObject>> slots;
      for (int slot = 0; slot < 3; ++slot) {
        slots.push_back(stavo::Ref<stavo::SceneObject>(NewObject("Slot" + std::to_string(slot))));
      }
      MakeBoard<MultiPieceTrayBoard>(NewObject("Tray").AddComponent<MultiPieceTray>(PieceTraySettings{}, slots));
    } else {
      MakeBoard<RegularBoard>(NewObject("Tray").AddComponent<RegularPieceTray>());
    }
  }

  // Every object of the scene, with the pieces and blocks the tray and board made.
  ~GameScene() {
    stavo::Engine& engine = Engine().GetEngine();
    for (const auto& object : engine.GetWorld().RootObjects()) engine.Destroy(*object);
    Engine().RunFrames(1);
  }

  static stavo::SceneObject& NewObject(const std::string& name) { return *Engine().GetEngine().CreateObject(name); }

  // Wired in the order the game controller wires its scene.
  template <class BoardT, class TrayT>
  void MakeBoard(const stavo::Ref<TrayT>& tray) {
    board = NewObject("Board").AddComponent<BoardT>(grid, tray, Board::Settings{5, 0.1f, 1.0f});
    board->Init(Services().bus, *Services().blocks);
    tray->Init(pieces, Services().bus);
  }

  std::shared_ptr<PieceGenerator> pieces;
  stavo::Ref<GridSystem::Grid> grid;
  stavo::Ref<Board> board;
};

// As the game's start does it: both board records, the highest kind unlocked and the board's own
// record while the scene wakes, then the board starts.
void Resume(GameScene& scene, Plovix::Game::Data::GameData gameData, Mode mode) {
  MirrorBoardRecords(gameData);
  const std::int32_t maxUnlocked = MaxUnlockedBlockFor(gameData, mode);
  if (maxUnlocked > static_cast<std::int32_t>(BlockType::TWO)) {
    scene.pieces->SetMaxUnlockedBlockType(static_cast<BlockType>(maxUnlocked));
  }
  scene.board->LoadState(gameData);
  scene.board->StartBoard();
  Engine().RunFrames(2);
}

void StartNewGame(Mode mode) {
  GameScene scene(mode);
  scene.board->StartBoard();
  Engine().RunFrames(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  if (size == 0) return 0;
  constexpr Mode kModes[] = {Mode::Normal, Mode::Vanilla, Mode::NextPiece, Mode::ThreePiece};
  const Mode mode = kModes[data[0] % std::size(kModes)];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Services();
  const auto db = Plovix::Shell::ServiceProvider::GetDB();
  db->SetString(SaveManager::SAVE_GAME_KEY, text, false);

  const std::optional<Plovix::Game::Data::GameData> saved = SaveManager::GetSavedGameState();
  Require(saved.has_value() == SaveManager::HasSavedGame(), "a refused saved game is removed, an accepted one kept");
  if (!saved) {
    StartNewGame(mode);
    return 0;
  }
  bool refused = false;
  try {
    GameScene scene(mode);
    Resume(scene, *saved, mode);
  } catch (const sys::ArgumentException&) {
    refused = true;
  } catch (const std::exception& error) {
    Violated(std::string("a saved game the check accepts restores or is refused as an argument error, not: ") +
             error.what());
  }
  if (refused) StartNewGame(mode);
  db->Remove(SaveManager::SAVE_GAME_KEY);
  return 0;
}
