/*
 * Checks the records the legacy AB-test service stores and the rules for its context settings,
 * with no server or service running. The config record goes to JSON text and back, a history entry
 * is built from an instance and written into an ordered JSON object, and the last tests put values
 * into the shared context and let the definition validate them. Member order and error texts are
 * compared exactly, so a changed order fails here too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestConfigData.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestInstanceHistoryData.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"
#include "Source/Framework/Services/ABTest/Legacy/MockABTest.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

TEST(ABTestConfigDataTest, TheRecordReadsBackAndRefusesWhatIsNotOne) {
  ABTestConfigData fresh;
  // A record nobody has filled writes -1 for the time and null for the list. The null reads back
  // as no list at all, not as an empty one.
  EXPECT_EQ(fresh.ToJson(), R"({"lastRegisterCalledTimestamp":-1,"forcedExitButNotNotifiedTestKeyList":null})");
  const auto readFresh = ABTestConfigData::FromJson(fresh.ToJson());
  ASSERT_TRUE(readFresh.has_value());
  EXPECT_EQ(readFresh->lastRegisterCalledTimestamp, -1);
  EXPECT_FALSE(readFresh->forcedExitButNotNotifiedTestKeyList.has_value());

  ABTestConfigData data;
  data.lastRegisterCalledTimestamp = 1700000000;
  data.forcedExitButNotNotifiedTestKeyList = std::vector<std::string>{"t1", "t2"};
  ABTestConfigData copy = data.Clone();
  // Shrinking the copy must leave both entries in the source, so Clone has to copy the list
  // itself.
  copy.forcedExitButNotNotifiedTestKeyList->pop_back();
  EXPECT_EQ(data.forcedExitButNotNotifiedTestKeyList->size(), 2U);
  const auto read = ABTestConfigData::FromJson(data.ToJson());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->lastRegisterCalledTimestamp, 1700000000);
  EXPECT_EQ(read->forcedExitButNotNotifiedTestKeyList, data.forcedExitButNotNotifiedTestKeyList);

  // Empty text, a JSON null, an array and an object whose timestamp is a string must each give no
  // record instead of a half-filled one.
  for (const char* bad : {"", "null", "[1]", R"({"lastRegisterCalledTimestamp":"x"})"}) {
    EXPECT_FALSE(ABTestConfigData::FromJson(bad).has_value()) << bad;
  }
}

TEST(ABTestInstanceHistoryDataTest, AnEntryTakesTheInstancesRegistrationAndTheLeaveFacts) {
  ABTestInstanceData instance;
  instance.testKey = "k1";
  instance.variantKey = "v1";
  instance.registerTimestamp = "100";
  instance.registerAppVersion = "1.0";
  instance.registerBuildNumber = "7";
  instance.testSlug = "slug";
  instance.testStatus = "PUBLISHED";
  const ABTestInstanceHistoryData entry(instance, "200", "1.1", "8");
  nlohmann::ordered_json json;
  entry.WriteJsonMembers(json);
  EXPECT_EQ(json.dump(),
            R"({"testKey":"k1","variantKey":"v1","registerTimestamp":"100","registerAppVersion":"1.0",)"
            R"("registerBuildNumber":"7","leaveTimestamp":"200","leaveAppVersion":"1.1","leaveBuildNumber":"8",)"
            R"("testSlug":"slug"})");
  ABTestInstanceHistoryData read;
  read.ReadJsonMembers(json);
  EXPECT_EQ(read.leaveBuildNumber, "8");
  EXPECT_EQ(read.testSlug, "slug");

  // Without an instance the whole entry stays empty: even the leave facts passed in are dropped.
  const ABTestInstanceHistoryData none(std::nullopt, "200", "1.1", "8");
  EXPECT_FALSE(none.testKey || none.leaveTimestamp || none.leaveAppVersion || none.leaveBuildNumber);
}

class ABTestServiceContextDefTest : public ::testing::Test {
 protected:
  // The context is shared by the whole process, so values left in it would reach the next test.
  ~ABTestServiceContextDefTest() override { Core::Context::Destroy(); }
  void Put(const char* key, sys::Object value) {
    Core::Context::GetInstance().PutData(ABTestServiceSettingsKeys::Context, key, std::move(value), true);
  }
  std::string reason;
  ABTestServiceContextDef definition;
};

TEST_F(ABTestServiceContextDefTest, TheContextMustExistAndEachPresentKeyHaveItsType) {
  EXPECT_FALSE(definition.Validate(reason));
  EXPECT_EQ(reason, "Context ctx/abserviceis missing.");
}

TEST_F(ABTestServiceContextDefTest, WrongTypesAreListedInKeyOrder) {
  Core::Context::GetInstance().CreateContext(ABTestServiceSettingsKeys::Context);
  // An existing context without keys is valid; a key is judged only once it is present.
  EXPECT_TRUE(definition.Validate(reason));
  Put(ABTestServiceSettingsKeys::RegisterTestCallTimeLimit, sys::Object(std::int64_t{43200}));
  Put(ABTestServiceSettingsKeys::ForceDisable, sys::Object(false));
  Put(ABTestServiceSettingsKeys::TestImplementations,
      sys::Object(ABTestImplementations{std::make_shared<MockABTest>()}));
  EXPECT_TRUE(definition.Validate(reason));

  // A plain 43200 is an int, so the number accepted above as a 64-bit value is now refused for its
  // type. ForceDisable still holds a bool and stays out of the message.
  Put(ABTestServiceSettingsKeys::RegisterTestCallTimeLimit, sys::Object(43200));
  Put(ABTestServiceSettingsKeys::TestImplementations, sys::Object(std::string("mock")));
  EXPECT_FALSE(definition.Validate(reason));
  EXPECT_EQ(reason,
            "Problem on context parameters : [ctx/abservice]: Invalid:registertestcalltimelimit,"
            "Invalid:testimplementations,");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ABTest
