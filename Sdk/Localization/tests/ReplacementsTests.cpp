/*
 * Checks that a list of replacement values keeps order, empty slots and ownership as it grows,
 * shrinks, is copied and is moved. Two of the tests turn the contents into texts first, so lists
 * are compared by what their slots print.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Sdk/Localization/Localizer/Replacements.h"

namespace {

using Qalvi::Content::QLocalization::Replacements;

std::vector<std::string> TextsOf(const Replacements& replacements) {
  std::vector<std::string> texts;
  for (const sys::Object& value : replacements) texts.push_back(value.IsNull() ? "(none)" : value.ToString());
  return texts;
}

TEST(Replacements, KeepsTheSlotsInOrderInPlaceAndOnTheHeap) {
  const std::vector<std::string> expected = {"a", "1", "(none)", "c", "d", "e"};
  for (std::size_t count = 0; count <= expected.size(); ++count) {
    Replacements grown;
    for (std::size_t i = 0; i < count; ++i) {
      // The text "(none)" stands for an empty slot here. "1" is stored as text, while the braces
      // further down store the number 1, and both print alike.
      grown.push_back(expected[i] == "(none)" ? sys::Object() : sys::Object(expected[i]));
    }
    const std::vector<std::string> prefix(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(count));
    EXPECT_EQ(TextsOf(grown), prefix) << count;
    const Replacements copy = grown;
    EXPECT_EQ(TextsOf(copy), prefix) << count;
    Replacements moved = std::move(grown);
    EXPECT_EQ(TextsOf(moved), prefix) << count;
    // The standard leaves most moved-from objects unspecified; this type is held to being empty.
    EXPECT_TRUE(grown.empty()) << count;
  }
  EXPECT_EQ(TextsOf(Replacements{"a", 1, nullptr, "c", "d", "e"}), expected);
}

TEST(Replacements, ResizesWithNoneAndDropsTheSlotsCutOff) {
  Replacements replacements{"a", "b"};
  replacements.resize(6);
  EXPECT_EQ(TextsOf(replacements), (std::vector<std::string>{"a", "b", "(none)", "(none)", "(none)", "(none)"}));
  // Fills a slot that the next resize cuts off; slots 2 and 3 stay empty.
  replacements[5] = sys::Object("f");
  replacements.resize(4);
  EXPECT_EQ(TextsOf(replacements), (std::vector<std::string>{"a", "b", "(none)", "(none)"}));
  replacements.resize(1);
  EXPECT_EQ(TextsOf(replacements), (std::vector<std::string>{"a"}));
}

TEST(Replacements, MovesItsValuesInAndSharesTheirOwners) {
  auto owned = std::make_shared<int>(7);
  const Replacements replacements{owned, std::make_shared<int>(8)};
  // One owner is the local variable, the other the slot; a copy kept for the braces would make it
  // 3.
  EXPECT_EQ(owned.use_count(), 2) << "one copy for the slot, none left over from the braces";
  ASSERT_NE(replacements[1].As<std::shared_ptr<int>>(), nullptr);
  // As gives a pointer to the stored shared_ptr, hence the double dereference.
  EXPECT_EQ(**replacements[1].As<std::shared_ptr<int>>(), 8);
}

}  // namespace
