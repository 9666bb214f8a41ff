/*
 * Checks that TrackContext treats empty texts like absent ones and that its text form keeps each
 * label even when the field has no value.
 */
#include <gtest/gtest.h>

#include "Sdk/Ads/Engine/TrackContext.h"

namespace Qalvi::QADE {
namespace {

TEST(TrackContextTests, TheTextFormNamesEveryFieldAndPrintsANoneFieldAsNothing) {
  // The arguments follow the order of the labels, so the fourth, nullopt, is the class and leaves
  // "class:" bare.
  TrackContext context{"c", "k", "p", std::nullopt, "f", "g", "v", "m"};

  EXPECT_EQ(context.ToString(), "counter:c kingdom:k phylum:p class: family:f genus:g value:v milestone:m");
}

TEST(TrackContextTests, EmptyTextsAreKeptAsNone) {
  TrackContext context{"", "", "", "", "", "", "", ""};

  EXPECT_EQ(context.Counter, std::nullopt);
  EXPECT_EQ(context.Milestone, std::nullopt);
  EXPECT_EQ(context.ToString(), "counter: kingdom: phylum: class: family: genus: value: milestone:");
}

}  // namespace
}  // namespace Qalvi::QADE
