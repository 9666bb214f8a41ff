// The reward records read from the native SDK's validation answers, and what a reward is worth.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/Reward.h"

namespace Qalvi::QADE {
namespace {

TEST(RewardTests, ARewardIsWorthSomethingUnlessItHasNoTypeOrTheNoRewardTypeInAnyCase) {
  struct Case {
    std::optional<std::string> type;
    bool worth;
  };
  // The type is compared without regard to case but isn't trimmed, so "NO_REWARD " with a trailing
  // space still has worth. An empty type has worth too; only an absent one doesn't.
  const Case cases[] = {{"coins", true}, {"", true}, {std::nullopt, false}, {"NO_REWARD", false}, {"no_Reward", false},
                        {"NO_REWARD ", true}};
  for (const auto& [type, worth] : cases) {
    SCOPED_TRACE(type.value_or("(none)"));
    EXPECT_EQ(Reward(type, "1", std::nullopt, std::nullopt).HasWorth(), worth);
  }
}

TEST(RewardTests, TheRecordsAreReadByMemberNameAndAnythingElseLeavesTheirFieldsEmpty) {
  // The number 7 isn't turned into "7": the field stays empty, as it does for null, while the
  // record is still created.
  const auto reward = Reward::CreateFromJson(R"({"type":"coins","value":"10","validity":7,"validitySignature":null})");
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->type, "coins");
  EXPECT_EQ(reward->value, "10");
  EXPECT_EQ(reward->validity, std::nullopt) << "a number is not a text";
  EXPECT_EQ(reward->validitySignature, std::nullopt);

  const auto message = RewardMsg::CreateFromJson(R"({"impressionId":"imp-1","reward":{"type":"gems","value":"2"}})");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->impressionId, "imp-1");
  ASSERT_TRUE(message->reward);
  EXPECT_EQ(message->reward->type, "gems");
  // A reward that is a text and not an object costs only the nested record; the message around it
  // survives.
  const auto noReward = RewardMsg::CreateFromJson(R"({"impressionId":"imp-2","reward":"gems"})");
  ASSERT_TRUE(noReward);
  EXPECT_FALSE(noReward->reward);

  const auto error = RewardErrorMsg::CreateFromJson(R"({"impressionId":"imp-3","errorCode":"40964","errorMsg":"claimed"})");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->errorCode, "40964");
  EXPECT_EQ(error->errorMsg, "claimed");

  // Here the top level itself is no object, so there is no record at all, unlike a single member
  // of the wrong kind. The last text is valid JSON, but a string.
  for (const char* text : {"", "[]", "not json", "\"text\""}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Reward::CreateFromJson(text));
    EXPECT_FALSE(RewardMsg::CreateFromJson(text));
    EXPECT_FALSE(RewardErrorMsg::CreateFromJson(text));
  }
}

}  // namespace
}  // namespace Qalvi::QADE
