// The peak resident memory of the application playing one whole game headless: its real start-up on a
// fresh data folder (the terms and the closing notice answered), the main menu, Play, a game played
// until no piece fits, the game-over screen, and the back key home to the main menu. The session runs in
// a process of its own, this executable started again for this benchmark alone, so that nothing the
// other benchmarks touched counts; it reports its own high-water mark. Every request the start-up would
// send goes to a local proxy on 127.0.0.1, which refuses it. Goal: at most 64 MB.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Base/DateTime.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Game/Core/Board/Board.h"
#include "Game/Core/Board/CellContents.h"
#include "Game/Core/Controller/Game.h"
#include "Game/Core/GridSystem/Grid.h"
#include "Game/Core/Menus/MainMenu.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Trays/MultiPieceTray.h"
#include "Game/Core/Trays/RegularPieceTray.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Startup/ApplicationEngineConfig.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/SunsetDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"

namespace {

namespace Compliance = TovelGames::Framework::Services::Compliance;
using Plovix::Game::IntVector2;

constexpr const char* kSessionVariable = "PLOVIX_BENCH_WHOLE_GAME_SESSION";
constexpr int kFrameGuard = 900;
constexpr int kDropGuard = 400;
// As shipped, past the sunset's phase-2 date: the start-up sends nothing.
const sys::DateTime kToday(2026, 12, 27, 9, 0, 0, 0, sys::DateTimeKind::Utc);

// The process's high-water mark of resident memory, in kilobytes, or -1.
long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

class Session {
 public:
  Session() {
    sys::WallClock::Override([ticks = kToday.Ticks()] { return ticks; });
    const std::string proxy = "http://127.0.0.1:" + std::to_string(proxy_.Port());
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) setenv(name, proxy.c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    stavo::EngineConfig config = stavo::testing::TestConfig(folder_.Path());
    config.loadHooks = stavo::RegisteredLoadHooks();
    Plovix::Shell::ConfigureApplication(config);
    host_.emplace(std::move(config));
  }

  // An empty text when the whole way was played, else where it stopped.
  std::string Play() {
    drops = 0;
    if (!TapWhenShown<Compliance::TOSDialogView>([](auto& view) { return view.acceptButton; })) return "no terms";
    if (!TapWhenShown<Compliance::SunsetDialogView>([](auto& view) { return view.closeButton; })) return "no notice";
    if (!Await([] { return stavo::SceneManager::ActiveSceneName() == Plovix::Game::Game::MainMenuScene; })) {
      return "no main menu";
    }
    // A player past the first tutorial, so that the game is played freely.
    TovelGames::Framework::Core::ServiceLocator::Instance()
        .GetService<TovelGames::Framework::Services::Persistence::IPersistencyService>()
        ->SetBool(Plovix::Game::TutorialFlags::INITIAL_TUTORIAL_FINISHED_KEY, true, true);
    const auto menus = host_->GetEngine().FindObjectsOfType<Plovix::Game::MainMenu>();
    if (menus.empty() || !menus.front()->playButton) return "no play button";
    host_->RunFrames(30);
    Tap(menus.front()->playButton);
    if (!Await([] { return stavo::SceneManager::ActiveSceneName() == Plovix::Game::Game::GameScene; })) return "no game";
    const stavo::Ref<Plovix::Game::Game> game = host_->GetEngine().FindObjectOfType<Plovix::Game::Game>();
    if (!game) return "no game controller";
    host_->RunFrames(40);
    for (drops = 0; !game->didGameFinish(); ++drops) {
      if (drops == kDropGuard || !DropOnePiece(*game)) return "the game did not end";
      Await([&] { return game->didGameFinish() || !Playable(*game).empty(); });
      host_->RunFrames(60);
    }
    host_->RunFrames(120);  // the game-over screen appears
    host_->Input().QueueKeyPress(stavo::KeyCode::Escape);
    if (!Await([] { return stavo::SceneManager::ActiveSceneName() == Plovix::Game::Game::MainMenuScene; })) {
      return "not home again";
    }
    host_->RunFrames(60);
    return {};
  }

 private:
  bool Await(const std::function<bool()>& condition) { return host_->RunUntil(condition, kFrameGuard); }

  template <class TView, class ButtonOf>
  bool TapWhenShown(ButtonOf buttonOf) {
    TView* shown = nullptr;
    Await([&] {
      for (const auto& view : host_->GetEngine().FindObjectsOfType<TView>()) {
        if (view->IsVisible()) shown = view.Get();
      }
      return shown != nullptr;
    });
    if (shown == nullptr) return false;
    Tap(buttonOf(*shown));
    return true;
  }

  // A finger put down and lifted on the middle of the button.
  void Tap(const stavo::Ref<stavo::Button>& button) {
    const stavo::ScreenRect rect = stavo::ScreenRectOf(*button->GetSceneObject().GetComponent<stavo::RectTransform>());
    const stavo::Vector2 middle = (rect.min + rect.max) * 0.5f;
    host_->Input().QueueTouch(0, stavo::TouchPhase::Began, middle);
    host_->Step();
    host_->Input().QueueTouch(0, stavo::TouchPhase::Ended, middle);
    host_->Step();
  }

  // The pieces the player can drag now: the three slots' pieces, or the selectable ones.
  static std::vector<stavo::Ref<Plovix::Game::IPiece>> Playable(const Plovix::Game::Game& game) {
    const Plovix::Game::PieceTray& tray = game.board().pieceTray();
    std::vector<stavo::Ref<Plovix::Game::IPiece>> pieces;
    if (const auto* multi = dynamic_cast<const Plovix::Game::MultiPieceTray*>(&tray)) {
      for (const auto& piece : multi->piecesArray()) {
        if (piece) pieces.push_back(piece);
      }
    } else if (const auto* regular = dynamic_cast<const Plovix::Game::RegularPieceTray*>(&tray)) {
      pieces = regular->pieces();
    } else if (const auto piece = tray.CurrentPiece()) {
      pieces.push_back(piece);
    }
    return pieces;
  }

  // The cell of the piece's first block from which every block has an empty, enabled cell, row by row.
  static std::optional<IntVector2> FreeCellFor(const Plovix::Game::GridSystem::Grid& grid,
                                               const Plovix::Game::IPiece& piece) {
    const auto blocks = piece.blocks();
    const stavo::Vector3 first = blocks.front()->transform().Position();
    const auto Step = [](float difference) { return difference > 0.1f ? 1 : difference < -0.1f ? -1 : 0; };
    for (std::int32_t y = 0; grid.IsOnGrid(0, y); ++y) {
      for (std::int32_t x = 0; grid.IsOnGrid(x, y); ++x) {
        bool fits = true;
        for (const auto& block : blocks) {
          const stavo::Vector3 at = block->transform().Position();
          const IntVector2 cell{x + Step(at.x - first.x), y + Step(first.y - at.y)};
          if (!grid.IsOnGrid(cell.x, cell.y)) {
            fits = false;
            continue;
          }
          const auto& target = *grid.GetGridBlockAtGridPosition(cell);
          if (Plovix::Game::BlockInCell(target) || target.isDisabled) fits = false;
        }
        if (fits) return IntVector2{x, y};
      }
    }
    return std::nullopt;
  }

  // The first playable piece laid over the first cells it fits and let go, as the finger's release
  // does; false when none fits.
  bool DropOnePiece(const Plovix::Game::Game& game) {
    const auto grid = host_->GetEngine().FindObjectOfType<Plovix::Game::GridSystem::Grid>();
    if (!grid) return false;
    for (const auto& piece : Playable(game)) {
      const auto cell = FreeCellFor(*grid, *piece);
      if (!cell) continue;
      const stavo::Vector3 first = piece->blocks().front()->transform().Position();
      const stavo::Vector3 target = grid->GetGridBlockAtGridPosition(*cell)->GetTransform().Position();
      for (const auto& block : piece->blocks()) {
        const stavo::Vector3 at = block->transform().Position();
        block->transform().SetPosition({target.x + (at.x - first.x), target.y + (at.y - first.y), at.z});
      }
      Plovix::Shell::PlovixServiceProvider::GetService<Plovix::Game::MessageBus>()->Publish(
          Plovix::Game::MessageBus::Event(Plovix::Game::MessageBus::Topic::PIECE_DROP, sys::Object(piece)));
      return true;
    }
    return false;
  }

  stavo::testing::TemporaryFolder folder_;
  stavo::testing::LocalHttpServer proxy_;

 public:
  // The pieces the game took before it was over.
  int drops = 0;

 private:
  std::optional<stavo::HeadlessHost> host_;
};

// In the session's own process: plays, prints the high-water mark and ends without tearing down.
void RunSessionAndExit() {
  Session session;
  const std::string stopped = session.Play();
  if (stopped.empty()) {
    std::printf("peak_kb %ld %d\n", PeakResidentKilobytes(), session.drops);
  } else {
    std::printf("stopped: %s\n", stopped.c_str());
  }
  std::fflush(nullptr);
  _exit(stopped.empty() ? 0 : 1);
}

void WholeGamePeakResidentMemory(benchmark::State& state) {
  if (std::getenv(kSessionVariable) != nullptr) RunSessionAndExit();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = std::string(kSessionVariable) + "=1 '" + self +
                              "' --benchmark_filter='^WholeGamePeakResidentMemory/' 2>/dev/null";
  long peakKilobytes = -1;
  int drops = 0;
  for (auto _ : state) {
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
      state.SkipWithError("The session could not start.");
      return;
    }
    char line[256];
    std::string stopped;
    while (std::fgets(line, sizeof line, child) != nullptr) {
      const std::string text(line);
      if (text.rfind("peak_kb ", 0) == 0) std::sscanf(text.c_str(), "peak_kb %ld %d", &peakKilobytes, &drops);
      if (text.rfind("stopped: ", 0) == 0) stopped = text;
    }
    pclose(child);
    if (peakKilobytes < 0) {
      state.SkipWithError(("The session did not play the whole way: " + stopped).c_str());
      return;
    }
  }
  state.counters["peak_mb"] = static_cast<double>(peakKilobytes) / 1024.0;
  state.counters["drops"] = drops;
}
BENCHMARK(WholeGamePeakResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
