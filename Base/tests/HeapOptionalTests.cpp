/*
 * Uses a HeapOptional of std::string the way a std::optional is used, then checks its copies and
 * moves. Values go in and out through conversions to and from std::optional, and a copy must own
 * its own string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Base/HeapOptional.h"

namespace {

using Text = sys::HeapOptional<std::string>;

TEST(HeapOptional, ReadsAndChangesAsAnOptional) {
  Text text;
  EXPECT_FALSE(text.has_value());
  EXPECT_FALSE(text);
  EXPECT_EQ(static_cast<std::optional<std::string>>(text), std::nullopt);

  // The arguments go to the string's constructor, so (3, 'x') builds "xxx".
  text.emplace(3, 'x');
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "xxx");
  text->append("y");
  EXPECT_EQ(static_cast<std::optional<std::string>>(text), "xxxy");

  text.reset();
  EXPECT_FALSE(text.has_value());
  text = std::optional<std::string>("from an optional");
  EXPECT_EQ(*text, "from an optional");
  text = std::nullopt;
  EXPECT_FALSE(text.has_value());
}

TEST(HeapOptional, CopiesDeeplyAndLeavesAMovedFromOneEmpty) {
  Text original = std::optional<std::string>("word");
  Text copy = original;
  // Changing the copy in place would change the original too if both pointed to the same heap
  // value.
  copy->append("s");
  EXPECT_EQ(*original, "word");
  EXPECT_EQ(*copy, "words");

  copy = original;
  EXPECT_EQ(*copy, "word");
  // Assigning an empty one drops the value held before.
  copy = Text();
  EXPECT_FALSE(copy.has_value());

  Text moved = std::move(original);
  EXPECT_EQ(*moved, "word");
  EXPECT_FALSE(original.has_value());  // NOLINT(bugprone-use-after-move): the moved-from state is defined
}

}  // namespace
