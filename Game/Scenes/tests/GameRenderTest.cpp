// The game scene as the player sees it, drawn headless at the reference resolution: a block's colour
// beside its cell's centre during play, and the share picture of the result with the board's blocks and the
// score. With PLOVIX_RENDER_DIR set, each screen looked at is also written there as a PNG.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Rendering/PngCodec.h"
#include "Game/Scenes/tests/FrameColours.h"
#include "Game/Scenes/tests/GameTestScene.h"

namespace Plovix::Game::GameTesting {
namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;

class GameRenderTest : public GameTestScene {
 protected:
  GameRenderTest() {
    PlayedBefore();
    LoadGame(Mode::Normal);
    Host().RunFrames(30);
  }

  stavo::PixelSurface Draw(const std::string& name) {
    stavo::PixelSurface surface(Width, Height);
    stavo::RenderScreen(surface);
    if (const char* folder = std::getenv("PLOVIX_RENDER_DIR")) {
      stavo::WritePngFile(surface, std::filesystem::path(folder) / (name + ".png"));
    }
    return surface;
  }
};

TEST_F(GameRenderTest, APlayedBlockShowsItsColourAtItsCellsCentreWithTheWholeBoardOnScreen) {
  ASSERT_TRUE(PlayOnePiece());
  const auto block = FirstBlockOnTheBoard();
  ASSERT_TRUE(block.has_value());
  const stavo::PixelSurface frame = Draw("game");
  // A quarter cell up and left of the centre, beside the level dot a kind-1 block has in its middle.
  const auto [x, y] = PixelOf(block->position + stavo::Vector3{-0.25f, 0.25f, 0}, Height);
  ASSERT_TRUE(frame.Contains(x, y));
  EXPECT_TRUE(Near(ColourOf(frame.at(x, y)), block->colour)) << "at " << x << ", " << y;
  for (const IntVector2 corner : {IntVector2{0, 0}, IntVector2{GridSize - 1, GridSize - 1}}) {
    const auto [column, row] = PixelOf(grid->GetGridBlockAtGridPosition(corner)->GetTransform().Position(), Height);
    EXPECT_TRUE(frame.Contains(column, row)) << "the board is cut off";
  }

  screens->PresentMenu(Shell::MenuSystem::MenuType::Pause);
  Host().RunFrames(60);
  Draw("pause");
}

TEST_F(GameRenderTest, TheShareImageOfTheResultShowsTheBoardsBlocksAndTheScore) {
  ASSERT_TRUE(PlayOnePiece());
  const auto block = FirstBlockOnTheBoard();
  ASSERT_TRUE(block.has_value());
  Shell::PlovixServiceProvider::GetService<MessageBus>()->Publish(MessageBus::Event(MessageBus::Topic::GAME_END, {}));
  Host().RunUntil([this] { return !gameOver->sharePanel->shareContents().empty(); }, 240);
  const auto& pages = gameOver->sharePanel->shareContents();
  ASSERT_FALSE(pages.empty());
  Host().RunUntil([&] { return static_cast<bool>(pages.front()->texture()); }, 240);
  const auto& texture = pages.front()->texture();
  ASSERT_TRUE(texture) << "the first share page has its picture";
  Host().RunFrames(90);
  Draw("gameover");

  // The board in the left half, the texts spread over the right half.
  bool blockColour = false;
  bool blockOnTheRight = false;
  bool textOnTheRight = false;
  for (int y = 0; y < texture->height(); y += 2) {
    for (int x = 0; x < texture->width(); x += 2) {
      const stavo::Color pixel = texture->GetPixel(x, y);
      const bool white = pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f;
      if (Near(pixel, block->colour, 0.06f)) (x < texture->width() / 2 ? blockColour : blockOnTheRight) = true;
      if (white && x > texture->width() * 6 / 10) textOnTheRight = true;
    }
  }
  EXPECT_TRUE(blockColour) << "the board's block is in the left half of the picture";
  EXPECT_FALSE(blockOnTheRight);
  EXPECT_TRUE(textOnTheRight) << "the score is written over the black background of the right half";
}

}  // namespace
}  // namespace Plovix::Game::GameTesting
