// The block generator: clones with the game's bus, the templates themselves, and bad kinds.

#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Game/Core/tests/GridTestSupport.h"

namespace Plovix::Game {
namespace {

class BlockGeneratorTest : public testing::GridSceneTest {};

class DestroyCounter final : public MessageBus::Subscriber {
 public:
  // Counts whatever arrives without looking at the topic, so the subscription alone decides what
  // is counted.
  void OnEvent(const MessageBus::Event&) override { ++count; }
  int count = 0;
};

TEST_F(BlockGeneratorTest, GeneratedBlocksAreFreshClonesWithTheBus) {
  DestroyCounter counter;
  bus_->Subscribe(MessageBus::Topic::BLOCK_DESTROY, counter);
  stavo::Ref<IBlock> first = Generator().Generate(BlockType::SIX);
  stavo::Ref<IBlock> second = Generator().Generate(BlockType::SIX);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->type(), BlockType::SIX);
  EXPECT_TRUE(first->transform().GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(first->transform().Parent(), nullptr);
  // The count can reach 1 only if the generator handed the clone this bus, as the test never calls
  // Init on it.
  first->Destroy();
  EXPECT_EQ(counter.count, 1);
  // The counter is a local subscribed by reference, so it must leave the bus before it goes out of
  // scope.
  bus_->Unsubscribe(MessageBus::Topic::BLOCK_DESTROY, counter);
}

TEST_F(BlockGeneratorTest, TheTemplateIsTheSameInactiveBlockEveryTime) {
  stavo::Ref<IBlock> template7 = Generator().GetTemplate(BlockType::SEVEN);
  EXPECT_EQ(template7, Generator().GetTemplate(BlockType::SEVEN));
  EXPECT_EQ(template7->type(), BlockType::SEVEN);
  // The asset lists its templates in order of kind, which puts SEVEN at index 6.
  EXPECT_EQ(template7->color(), blockData_.templates[6].color);
  EXPECT_FALSE(template7->transform().GetSceneObject().ActiveInHierarchy());
  EXPECT_NE(template7, Generator().Generate(BlockType::SEVEN));
}

TEST_F(BlockGeneratorTest, UnknownKindsAndDuplicateTemplatesFail) {
  BlockData onlyOne;
  onlyOne.templates.push_back(blockData_.templates[0]);
  BlockGenerator generator(onlyOne, *bus_);
  // With ONE as the sole template, both lookups must throw for TWO instead of giving an empty
  // reference.
  EXPECT_THROW(generator.Generate(BlockType::TWO), sys::KeyNotFoundException);
  EXPECT_THROW(generator.GetTemplate(BlockType::TWO), sys::KeyNotFoundException);

  // The same template twice means the same kind twice, which the constructor itself refuses.
  onlyOne.templates.push_back(blockData_.templates[0]);
  EXPECT_THROW(BlockGenerator(onlyOne, *bus_), sys::ArgumentException);
}

TEST_F(BlockGeneratorTest, TheTemplatesGoWithTheGenerator) {
  stavo::Ref<IBlock> template1;
  {
    BlockGenerator generator(blockData_, *bus_);
    template1 = generator.GetTemplate(BlockType::ONE);
  }
  // Destroyed objects last until the end of the frame, so a step is needed before the reference
  // reads as empty. Holding the reference does not keep the template alive.
  Host().Step();
  EXPECT_FALSE(template1);
}

}  // namespace
}  // namespace Plovix::Game
