/*
 * Checks what user, ULM and mediator contexts keep, what they send, and what they pass on to a
 * native mirror. RequestContext turns a user context into the JSON of a request, while
 * ScopedRecordingMirrors lists the calls that a native counterpart receives. A context works on
 * its own until SetImplementation makes it native; from then on changes are kept and also repeated
 * on the mirror. The player id is the exception in scope: it lives in static parameters of
 * AdsRunnerBase, so its tests have a fixture that clears them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "Base/Exception.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/UserContext.h"
#include "Sdk/Ads/Engine/tests/RecordingMirrors.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {
namespace {

using Implementation = InitializationConfiguration::Implementation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts from an empty map and compares serialised text, so the tests check the order of the keys
// as well as their values.
std::string RequestContext(const UserContext& user) {
  auto dict = std::make_shared<Core::Util::LooseMap>();
  user.AddToDictionary(*dict);
  return Core::JsonUtil::PlainJson::Serialize(sys::Object(dict), false);
}

TEST(UserContextTests, TheRequestContextHoldsWhatIsNotBlankAndEndsWithTheRewardFlag) {
  struct Case {
    const char* name;
    std::function<void(UserContext&)> write;
    const char* context;
  };
  const Case cases[] = {
      {"new", [](UserContext&) {}, R"({"appClient.optionalFeatures":["sendRequest"],"appClient.rewardEnabled":true})"},
      {"ids",
       [](UserContext& user) {
         user.SetFacebookId("f");
         user.SetPlayerId("p");
         user.SetQLiveToken(" ");
         user.SetPobToken("");
       },
       R"({"alternateUserId.playerId":"p","alternateUserId.facebookId":"f","appClient.optionalFeatures":["sendRequest"],)"
       R"("appClient.rewardEnabled":true})"},
      {"every id and token",
       [](UserContext& user) {
         user.SetPobToken("pt");
         user.SetPobId("pi");
         user.SetFacebookToken("ft");
         user.SetQLiveToken("qt");
         user.SetQLiveId("qi");
         user.SetAppNetworkUserId("an");
         // Setting nullopt removes the key altogether; a new context would send ["sendRequest"].
         user.SetOptionalFeatures(std::nullopt);
         user.SetRewardEnabled(false);
       },
       R"({"alternateUserId.appNetworkUserId":"an","alternateUserId.qLiveId":"qi","alternateUserToken.qliveToken":"qt",)"
       R"("alternateUserToken.facebookToken":"ft","alternateUserId.pobId":"pi","alternateUserToken.pobToken":"pt",)"
       R"("appClient.rewardEnabled":false})"},
      {"whole authorisation",
       [](UserContext& user) {
         user.SetOptionalFeatures(std::nullopt);
         // The three parts are joined with colons into "sn:qid:tok".
         user.UserAuthInfo("sn", "qid", "tok");
       },
       R"({"user.authInfo":"sn:qid:tok","appClient.rewardEnabled":true})"},
      {"authorisation with a blank part",
       [](UserContext& user) {
         user.SetOptionalFeatures(std::nullopt);
         // One blank part is enough to drop the whole entry; there is no partial "sn::tok".
         user.UserAuthInfo("sn", " ", "tok");
       },
       R"({"appClient.rewardEnabled":true})"},
      {"parameters named like fixed keys",
       [](UserContext& user) {
         user.SetOptionalFeatures(std::nullopt);
         user.SetPlayerId("p");
         // Parameters are applied after the ids and before the reward flag. So "q" replaces the
         // player id "p", while "no" is itself replaced by true. A replaced key keeps its place,
         // which is why "level" comes last here. Its null value is kept, since the rule about
         // blanks doesn't cover parameters.
         user.AddCustomTargetingParameter({"alternateUserId.playerId", "q"});
         user.AddCustomTargetingParameter({"appClient.rewardEnabled", "no"});
         user.AddCustomTargetingParameter({"level", std::nullopt});
       },
       R"({"alternateUserId.playerId":"q","appClient.rewardEnabled":true,"level":null})"},
  };
  for (const Case& c : cases) {
    // Each case gets a new context. The player id written in the "ids" case stays in the shared
    // parameters, but doesn't show up in later cases, because a request uses the id written on its
    // own context.
    UserContext user;
    c.write(user);
    EXPECT_EQ(RequestContext(user), c.context) << c.name;
  }
}

TEST(UserContextTests, ARefusedTargetingParameterChangesNothing) {
  UserContext user;
  user.AddCustomTargetingParameter({"level", "3"});

  // Adding doesn't overwrite: a second "level" is refused and the value stays "3". A null name is
  // refused for adding and for removing.
  EXPECT_THROW(user.AddCustomTargetingParameter({"level", "4"}), sys::ArgumentException);
  EXPECT_THROW(user.AddCustomTargetingParameter({std::nullopt, "4"}), sys::ArgumentNullException);
  EXPECT_THROW(user.RemoveCustomTargetingParameter(std::nullopt), sys::ArgumentNullException);
  ASSERT_EQ(user.TargetingParameters().Size(), 1U);
  EXPECT_EQ(user.TargetingParameters().Find("level")->value, "3");

  // Removing a name that isn't there is no error.
  user.RemoveCustomTargetingParameter("missing");
  user.RemoveCustomTargetingParameter("level");
  EXPECT_TRUE(user.TargetingParameters().Empty());
}

TEST(UserContextTests, ANativeContextRepeatsEachChangeOnItsMirrorButNotTheRequestFlags) {
  Testing::ScopedRecordingMirrors mirrors;
  UserContext user;
  user.SetFacebookId("f");
  user.AddCustomTargetingParameter({"level", "3"});
  // Take returns the calls since the last Take. Nothing is recorded yet, as no mirror exists
  // before the context becomes native.
  EXPECT_THAT(mirrors.Take(), IsEmpty());

  user.SetImplementation(Implementation::Native);
  ASSERT_TRUE(user.IsNative());
  EXPECT_EQ(user.RawImplementation(), user.NativeMirror().get());
  // On the switch the Facebook id written earlier is replayed on the new mirror. The targeting
  // parameter "level" isn't.
  EXPECT_THAT(mirrors.Take(), ElementsAre("new user", "setFacebookId(f)"));

  user.SetQLiveToken("qt");
  user.UserAuthInfo("sn", std::nullopt, "tok");
  // The duplicate is refused before it reaches the mirror, so the list below has no entry for it.
  // Removing an unknown name, by contrast, is passed on.
  EXPECT_THROW(user.AddCustomTargetingParameter({"level", "4"}), sys::ArgumentException);
  user.AddCustomTargetingParameter({"mode", "x"});
  user.RemoveCustomTargetingParameter("missing");
  user.RemoveAllCustomTargetingParameters();
  // The reward flag and the optional features belong to the request only, and leave no entry on
  // the mirror.
  user.SetRewardEnabled(false);
  user.SetOptionalFeatures(std::vector<std::string>{"a"});
  EXPECT_THAT(mirrors.Take(),
              ElementsAre("setQLiveToken(qt)", "setUserAuthInfo(sn,null,tok)", "addCustomTargetingParameter(mode,x)",
                          "removeCustomTargetingParameter(missing)", "removeAllCustomTargetingParameters()"));
  // The mirrored context answers what was written; the mirror keeps nothing of its own.
  EXPECT_EQ(user.QLiveToken(), "qt");
  EXPECT_EQ(user.RawImplementation()->QLiveToken(), std::nullopt);

  // After switching back, the context is its own implementation again and the mirror hears nothing
  // more.
  user.SetImplementation(Implementation::StavoQade);
  EXPECT_EQ(user.RawImplementation(), &user);
  user.SetPobId("pi");
  EXPECT_THAT(mirrors.Take(), IsEmpty());
}

TEST(UserContextTests, TheUlmContextAnswersKeyExistsItselfUntilItIsNativeAndThenAsksTheNativeSdk) {
  Testing::ScopedRecordingMirrors mirrors;
  ULMContext ulm;
  ulm.AddAttribute("name", "plovix");
  EXPECT_THROW(ulm.AddAttribute("name", "other"), sys::ArgumentException);
  EXPECT_THROW(ulm.KeyExists(std::nullopt), sys::ArgumentNullException);
  EXPECT_TRUE(ulm.KeyExists("name"));
  EXPECT_FALSE(ulm.KeyExists("version"));
  EXPECT_THAT(mirrors.Take(), IsEmpty());

  // Unlike the targeting parameters of a user context, attributes added earlier are replayed:
  // "name" reaches the mirror first, ahead of "version".
  ulm.SetImplementation(Implementation::Native);
  ulm.AddAttribute("version", "1.0");
  ulm.RemoveAttribute("missing");
  // Both questions now show up as calls on the mirror, so the answer comes from there and not from
  // the attributes kept here.
  EXPECT_TRUE(ulm.KeyExists("name"));
  EXPECT_FALSE(ulm.KeyExists("other"));
  EXPECT_THAT(mirrors.Take(), ElementsAre("new ulm", "addAttribute(name,plovix)", "addAttribute(version,1.0)",
                                          "removeAttribute(missing)", "keyExists(name)", "keyExists(other)"));
  // The context keeps its own attributes as well, "name" and "version"; removing "missing" changed
  // nothing.
  EXPECT_EQ(ulm.Attributes().Size(), 2U);
}

TEST(UserContextTests, TheMediatorContextKeysItsSettingsByTheNativeNameAndRefusesASecondOfTheSameKind) {
  auto settings = std::make_shared<Core::Util::LooseMap>();
  settings->Set("app_id", sys::Object(std::string("a")));
  MediatorContext mediator(settings);

  // Built from settings alone, the context takes chartboost as its type, yet files the settings
  // under the native name "helium".
  EXPECT_EQ(mediator.MediatorType(), QADEConstants::MediatorType::chartboost);
  ASSERT_EQ(mediator.ContextDictionary().Size(), 1U);
  ASSERT_NE(mediator.ContextDictionary().Find("helium"), nullptr);
  // The same shared map is expected, not a copy with equal contents.
  EXPECT_EQ(*mediator.ContextDictionary().Find("helium")->As<MediatorContext::Dictionary>(), settings);
  EXPECT_THROW(mediator.AddMediator(QADEConstants::MediatorType::chartboost, nullptr), sys::ArgumentException);
  // Null settings are accepted and still count as an entry.
  mediator.AddMediator(QADEConstants::MediatorType::gam, nullptr);
  EXPECT_EQ(mediator.ContextDictionary().Size(), 2U);

  const MediatorContext empty;
  // Without settings the type is gam, not chartboost, and the dictionary has no entry.
  EXPECT_EQ(empty.MediatorType(), QADEConstants::MediatorType::gam);
  EXPECT_TRUE(empty.ContextDictionary().Empty());
}

// The player id lives in the runner base's consent parameters, for the whole process.
class UserContextPlayerIdTests : public ::testing::Test {
 protected:
  // Both are static; an id or a received callback left behind would change what the next test
  // sees.
  ~UserContextPlayerIdTests() override {
    AdsRunnerBase::CmpParameters = {};
    AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
  }

  std::vector<bool> completions;
};

TEST_F(UserContextPlayerIdTests, EveryUserContextAnswersTheIdLastWrittenAndABlankIdStaysOutOfTheRequest) {
  UserContext first;
  UserContext second;
  first.SetPlayerId("p1");
  EXPECT_EQ(second.PlayerId(), "p1");
  EXPECT_EQ(AdsRunnerBase::CmpParameters.PlayerId, "p1");

  // Reading and sending use different sources. PlayerId answers the shared value, so the first
  // context now reads "  " too, but its request still carries the "p1" it wrote itself. The second
  // wrote a blank and sends no id.
  second.SetPlayerId("  ");
  EXPECT_EQ(first.PlayerId(), "  ");
  EXPECT_EQ(RequestContext(first), R"({"alternateUserId.playerId":"p1","appClient.optionalFeatures":["sendRequest"],)"
                                   R"("appClient.rewardEnabled":true})");
  EXPECT_EQ(RequestContext(second), R"({"appClient.optionalFeatures":["sendRequest"],"appClient.rewardEnabled":true})");
}

TEST_F(UserContextPlayerIdTests, BeforeTheMediatorsReportTheWriteCompletesAtOnceWithTheConsentManagersCmpEnabled) {
  UserContext user;
  // Written before anyone subscribes; it isn't delivered later, so only "p1" completes.
  user.SetPlayerId("unheard");
  user.SetPlayerIdCompleted().Subscribe([this](UserContext& sender, bool cmpEnabled) {
    // The new id is already in place when the handler runs.
    EXPECT_EQ(sender.PlayerId(), "p1");
    completions.push_back(cmpEnabled);
  });

  user.SetPlayerId("p1");

  // The engine isn't stepped in between: the handler has run by the time SetPlayerId returns. The
  // flag is compared with the consent manager's own, as it isn't fixed by this test.
  EXPECT_EQ(completions, std::vector<bool>{ConsentManager::Instance()->CmpEnabled()});
  user.ClearOnSetPlayerIdCompletedSubscriptions();
  user.SetPlayerId("p2");
  EXPECT_EQ(completions.size(), 1U);
}

TEST_F(UserContextPlayerIdTests, HandlersMayComeAndGoFromOtherThreadsWhileTheMainThreadCompletesWrites) {
  UserContext user;
  std::atomic<int> calls = 0;
  std::vector<std::thread> subscribers;
  for (int thread = 0; thread < 4; ++thread) {
    subscribers.emplace_back([&user, &calls] {
      for (int round = 0; round < 200; ++round) {
        // Each thread removes the handler it has just added, so none is left at the end. How often
        // handlers are called depends on timing, so the test makes no claim about it.
        const auto id = user.SetPlayerIdCompleted().Subscribe([&calls](UserContext&, bool) { ++calls; });
        user.SetPlayerIdCompleted().Unsubscribe(id);
      }
    });
  }
  for (int write = 0; write < 200; ++write) user.SetPlayerId("p" + std::to_string(write));
  // Joined before the count is read, since a thread still running could have a handler registered
  // at that moment.
  for (std::thread& subscriber : subscribers) subscriber.join();

  EXPECT_EQ(user.SetPlayerIdCompleted().Count(), 0U);
  EXPECT_EQ(user.PlayerId(), "p199");
}

TEST_F(UserContextPlayerIdTests, AfterTheMediatorsReportTheTokenBecomesTheAuthTokenAndNothingCompletesAtOnce) {
  // Stands for the mediators' report having arrived. It has to be set before the id is written, as
  // the write then takes the other path.
  AdsRunnerBase::mediatorSdkInitializedFinishedContext.hasReceivedCallback = true;
  UserContext user;
  user.UserAuthInfo("sn", "qid", "sn-token");
  user.SetPlayerIdCompleted().Subscribe([this](UserContext&, bool cmpEnabled) { completions.push_back(cmpEnabled); });

  user.SetPlayerId("p1");

  EXPECT_EQ(AdsRunnerBase::CmpParameters.PlayerId, "p1");
  // Only the third part of the authorisation is taken over, not the joined text.
  EXPECT_EQ(AdsRunnerBase::CmpParameters.AuthToken, "sn-token");
  EXPECT_TRUE(completions.empty());
}

TEST_F(UserContextPlayerIdTests, ANativeContextHandsTheIdToItsMirrorOnly) {
  Testing::ScopedRecordingMirrors mirrors;
  UserContext user;
  user.SetImplementation(InitializationConfiguration::Implementation::Native);
  user.SetPlayerIdCompleted().Subscribe([this](UserContext&, bool cmpEnabled) { completions.push_back(cmpEnabled); });
  // Discards the entries that the switch to native has recorded, so that the list below starts
  // with the write.
  mirrors.Take();

  user.SetPlayerId("p1");

  EXPECT_THAT(mirrors.Take(), ElementsAre("setPlayerId(p1)"));
  // The shared parameters stay empty and nothing completes here, but the context still remembers
  // the id for its own request.
  EXPECT_EQ(AdsRunnerBase::CmpParameters.PlayerId, std::nullopt);
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(RequestContext(user), R"({"alternateUserId.playerId":"p1","appClient.optionalFeatures":["sendRequest"],)"
                                  R"("appClient.rewardEnabled":true})");
}

}  // namespace
}  // namespace Qalvi::QADE
