#include <gtest/gtest.h>

#include "Sdk/Ads/Engine/TrackContext.h"

namespace Qalvi::QADE {
namespace {

TEST(TrackContextTests, TheTextFormNamesEveryFieldAndPrintsANoneFieldAsNothing) {
  TrackContext context{"c", "k", "p", std::nullopt, "f", "g", "v", "m"};

  EXPECT_EQ(context.ToString(), "counter:c kingdom:k phylum:p class: family:f genus:g value:v milestone:m");
}

}  // namespace
}  // namespace Qalvi::QADE
