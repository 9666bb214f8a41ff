// Blocks from the real "BlockData" templates: looks, dots, shadow, destruction and the dot turn.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Base/Exception.h"
#include "Game/Core/Actions/ExplosionAction.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Core/tests/GridTestSupport.h"

namespace Plovix::Game {
namespace {

using ::testing::ElementsAre;

class BlockTest : public testing::GridSceneTest {
 protected:
  // Relies on the order of a block's children: the shadow is child 0 and the dot container child
  // 1, as the dot turn test also assumes.
  static stavo::Ref<stavo::SpriteRenderer> Shadow(const Block& block) {
    return block.GetSceneObject().GetTransform().GetChild(0).GetSceneObject().GetComponent<stavo::SpriteRenderer>();
  }
};

class BusRecorder final : public MessageBus::Subscriber {
 public:
  // Stores a copy of the event, so its origin and data can still be examined after Publish has
  // returned.
  void OnEvent(const MessageBus::Event& event) override { events.push_back(event); }
  std::vector<MessageBus::Event> events;
};

TEST_F(BlockTest, TheAssetHoldsOneTemplatePerKindWithItsDots) {
  EXPECT_THAT(blockData_.allTypes(), ElementsAre(BlockType::ONE, BlockType::TWO, BlockType::THREE, BlockType::FOUR,
                                                 BlockType::FIVE, BlockType::SIX, BlockType::SEVEN, BlockType::EIGHT));
  for (const BlockTemplate& entry : blockData_.templates) {
    Block& block = NewBlock(entry.type);
    EXPECT_EQ(block.type(), entry.type);
    EXPECT_EQ(block.color(), entry.color);
    // A kind's number is also its number of dots, so SEVEN has 7. EIGHT is the exception: it has
    // no dots and is the one kind that carries an ExplosionAction.
    const std::size_t dots = entry.type == BlockType::EIGHT ? 0 : static_cast<std::size_t>(entry.type);
    EXPECT_EQ(block.dotSpriteRenderers().size(), dots) << static_cast<int>(entry.type);
    EXPECT_EQ(static_cast<bool>(block.GetSceneObject().GetComponent<ExplosionAction>()), entry.type == BlockType::EIGHT);
  }
}

TEST_F(BlockTest, DotsHideAndTheShadowShowsOnlyWhileAsked) {
  Block& block = NewBlock(BlockType::TWO);
  // A new block starts with its shadow off, before any call to HideShadow.
  EXPECT_FALSE(Shadow(block)->IsEnabled());
  block.ShowShadow();
  EXPECT_TRUE(Shadow(block)->IsEnabled());
  block.HideShadow();
  EXPECT_FALSE(Shadow(block)->IsEnabled());

  block.HideDots();
  for (const auto& dot : block.dotSpriteRenderers()) EXPECT_FALSE(dot->IsEnabled());
  // Hiding the dots must leave the block's own sprite drawn.
  EXPECT_TRUE(block.GetSceneObject().GetComponent<stavo::SpriteRenderer>()->IsEnabled());
}

TEST_F(BlockTest, ColourIsTheOwnSpritesTint) {
  Block& block = NewBlock();
  block.SetColor({0.1f, 0.2f, 0.3f, 1});
  EXPECT_EQ(block.GetSceneObject().GetComponent<stavo::SpriteRenderer>()->GetColor(), (stavo::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(block.color(), (stavo::Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(BlockTest, DestroyPublishesBlockDestroyThenRemovesTheObject) {
  BusRecorder recorder;
  bus_->Subscribe(MessageBus::Topic::BLOCK_DESTROY, recorder);
  Block& block = NewBlock(BlockType::FIVE);
  // Taken before Destroy so that the test can watch the object go: the handle holds through the
  // rest of the frame and reads as empty after the next step.
  const stavo::Ref<Block> handle(block);
  block.Destroy();
  ASSERT_EQ(recorder.events.size(), 1u);
  // The origin is boxed as a reference to the interface, so it is asked for as Ref<IBlock>, not
  // Ref<Block>. The pointers are then compared as IBlock* on both sides.
  const auto* origin = recorder.events[0].origin.As<stavo::Ref<IBlock>>();
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->Get(), static_cast<IBlock*>(&block));
  // A destroy event has no data at all, so subscribers must take the block from the origin.
  EXPECT_EQ(recorder.events[0].data, nullptr);
  EXPECT_TRUE(handle);  // until the end of the frame
  Host().Step();
  EXPECT_FALSE(handle);
  bus_->Unsubscribe(MessageBus::Topic::BLOCK_DESTROY, recorder);
}

TEST_F(BlockTest, RotateDotsTurnsTheDotContainerOverAThirdOfASecond) {
  Block& block = NewBlock(BlockType::THREE);
  stavo::Transform& dots = block.GetSceneObject().GetTransform().GetChild(1);
  Host().SetFrameDelta(0.1);
  block.RotateDots(-90);
  Host().Step();
  // One frame of 0.1 s is about a third of the way through the turn, so the angle must not be at
  // its end yet. Three more frames bring the time to 0.4 s, past the end, and a turn of -90 then
  // reads as 270.
  EXPECT_NE(dots.LocalEulerAngles().z, 270.0f);
  Host().RunFrames(3);
  EXPECT_FLOAT_EQ(dots.LocalEulerAngles().z, 270.0f);
}

TEST_F(BlockTest, MalformedBlockDataFailsWithAFormatError) {
  // In order: JSON cut short, an object with nothing but an empty template list, a template of
  // type 9 where the kinds stop at 8, and a shadow colour with a component of 300. All must
  // surface as the same exception type, whether the syntax or a value is at fault.
  const char* const texts[] = {
      "{",
      R"({"templates": []})",
      R"({"sprite": "block", "dotSprite": "block-dot", "dotSize": 0.1, "dotRing": 0.2, "shadowSprite": "block-shadow",
          "shadowSize": [1, 1], "shadowColor": [0, 0, 0], "shadowOffset": [0, 0],
          "templates": [{"type": 9, "name": "Nine", "color": [1, 2, 3], "dots": 1, "dotColor": [0, 0, 0]}]})",
      R"({"sprite": "block", "dotSprite": "block-dot", "dotSize": 0.1, "dotRing": 0.2, "shadowSprite": "block-shadow",
          "shadowSize": [1, 1], "shadowColor": [0, 0, 300], "shadowOffset": [0, 0], "templates": []})",
  };
  for (const char* text : texts) EXPECT_THROW(BlockData::Parse(text), sys::FormatException) << text;
}

TEST_F(BlockTest, HitIsNotImplemented) { EXPECT_THROW(NewBlock().Hit(), sys::NotImplementedException); }

}  // namespace
}  // namespace Plovix::Game
