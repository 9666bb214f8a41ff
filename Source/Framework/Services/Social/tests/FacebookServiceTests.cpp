#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Facebook/FacebookStandIn.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/CoreCompliance/Testing/MockCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Social/Facebook/FacebookService.h"
#include "Source/Framework/Services/Social/Facebook/Requests/FacebookRequests.h"
#include "Source/Framework/Services/Social/tests/FacebookServiceTest.h"

namespace TovelGames::Framework::Services::Social::Facebook {
namespace {

using stavo::Facebook::FacebookStandIn;
using Testing::FacebookServiceTest;

TEST_F(FacebookServiceTest, DeniedTrackingMeansALimitedLogInWithTheAllowedPermissionsOnly) {
  TrackingDenied(true);
  auto service = Start();
  std::vector<std::string> tokens;
  // Subscribed before Login so that the event cannot be missed. The cast gives the address of the
  // service's IFacebook part, which need not equal the address of the whole object.
  service->OnLoggedIn().Subscribe([&](IFacebook& sender, const FacebookLoginEventArgs& args) {
    EXPECT_EQ(&sender, static_cast<IFacebook*>(service.get()));
    tokens.push_back(args.CurrentToken->GetTokenString());
  });
  int loaded = 0;
  service->OnSelfLoad().Subscribe([&](IFacebook&) { ++loaded; });
  bool succeeded = false;
  service->Login([&] { succeeded = true; }, nullptr);
  // The handlers above write to locals of this test, so the frames have to run while those are
  // alive and before anything is checked.
  Host().RunFrames(2);

  // An ASSERT, because the next line indexes the list and would read past its end if no request
  // was made.
  ASSERT_EQ(FacebookStandIn::Instance().LoginRequests().size(), 1U);
  const auto& request = FacebookStandIn::Instance().LoginRequests()[0];
  EXPECT_TRUE(request.limited);
  EXPECT_EQ(request.scope, std::vector<std::string>{"public_profile"});
  // The nonce is 32 lower-case hex digits, which is 16 bytes written as text. A wrong length and a
  // wrong character fail separately.
  EXPECT_EQ(request.nonce.size(), 32U);
  EXPECT_EQ(request.nonce.find_first_not_of("0123456789abcdef"), std::string::npos) << request.nonce;
  EXPECT_TRUE(succeeded);
  // Comparing the whole vector checks the count as well: a second event would add a second token.
  // A limited log-in gives an "auth-" token here, while the standard one below gives an "access-"
  // token.
  EXPECT_EQ(tokens, std::vector<std::string>{"auth-10001"});
  EXPECT_EQ(service->GetUserId(), "10001");
  EXPECT_TRUE(service->IsBound());
  // The own profile comes from the SDK's profile; limited log-in never asks for friends.
  EXPECT_EQ(loaded, 1);
  // Stops the test before the profile is dereferenced. RawData holds JSON text, so a field such as
  // the e-mail has to be parsed out of it.
  ASSERT_TRUE(service->GetMe());
  EXPECT_EQ(nlohmann::json::parse(*service->GetMe()->RawData)["email"], "pat@example.org");
  EXPECT_TRUE(FacebookStandIn::Instance().GraphQueries().empty());
}

TEST_F(FacebookServiceTest, AStandardLogInLoadsTheProfileAndFriendsThroughTheGraph) {
  TrackingDenied(true);
  // Paths are spelled as the service sends them: "/me" has a leading slash and "me/friends" has
  // none, as the recorded queries below show.
  AnswerGraph("/me", R"({"id":"10001","name":"Pat Player"})");
  AnswerGraph("me/friends", R"({"data":[]})");
  // With true as the second argument the log-in is a standard one although tracking is denied; the
  // same denial without it gives a limited log-in in the test above.
  auto service = Start({"public_profile", "user_friends"}, true);
  int friendsLoaded = 0;
  service->OnFriendsLoad().Subscribe([&](IFacebook&) { ++friendsLoaded; });
  service->Login();
  // More frames than for a limited log-in, because two graph answers have to come in after the
  // log-in itself.
  Host().RunFrames(4);
  EXPECT_FALSE(FacebookStandIn::Instance().LoginRequests().at(0).limited);
  EXPECT_EQ(FacebookStandIn::Instance().GraphQueries(), (std::vector<std::string>{"/me", "me/friends"}));
  EXPECT_EQ(service->GetMe()->Name, "Pat Player");
  EXPECT_EQ(friendsLoaded, 1);
  // An empty list is not the same as no list: the answer had "data":[] and so gives a present list
  // with no entries, and the load event is still raised once.
  ASSERT_TRUE(service->GetFriends());
  EXPECT_TRUE(service->GetFriends()->empty());
  EXPECT_EQ(service->GetCurrentAccessToken(), "access-10001");
}

TEST_F(FacebookServiceTest, AFriendIsFoundByIdOnceTheFriendsAreLoaded) {
  TrackingDenied(true);
  AnswerGraph("/me", R"({"id":"10001","name":"Pat Player"})");
  AnswerGraph("me/friends", R"({"data":[{"id":"20002","name":"Sam"},{"id":"20003","name":"Kim"}]})");
  auto service = Start({"public_profile", "user_friends"}, true);
  EXPECT_FALSE(service->GetFriend("20002")) << "no friends before they are loaded";
  service->Login();
  // Steps until the second friend can be found, so the test does not depend on how many frames the
  // log-in and both queries take. It also guards the dereference that follows.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return service->GetFriend("20003").has_value(); }));
  EXPECT_EQ(service->GetFriend("20003")->Name, "Kim");
  // An id that is not among the loaded friends gives an empty result, the same as asking before
  // the load.
  EXPECT_FALSE(service->GetFriend("20004"));
}

// The SDK is asked for limited data use once it has initialised; a refusal is only logged and the
// start goes on.
TEST_F(FacebookServiceTest, TheInitialisedSdkIsAskedForLimitedDataUseAndARefusalIsOnlyLogged) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    // The accepted round records "LDU" and the refused round expects an empty record, so without
    // the reset the first round's entry would fail the second.
    FacebookStandIn::Instance().Reset();
    FacebookStandIn::Instance().FailDataProcessingOptions(refused);
    Reload();
    // Created before the service so that errors logged during initialisation are captured too.
    Core::Testing::LogCapture log{&Core::Logging::Logger::Factory::Create<FacebookService>()};
    int initialised = 0;
    // Built by hand instead of through Start so that the OnInitComplete handler is in place before
    // Initialize can raise the event.
    auto service = std::make_shared<FacebookService>(std::vector<std::string>{"public_profile"}, std::nullopt, false,
                                                     "https://graph.facebook.com/");
    service->OnInitComplete().Subscribe([&](IFacebook&) { ++initialised; });
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<IFacebookService>(service));
    service->Initialize();
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return initialised > 0; }));
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(FacebookStandIn::Instance().DataProcessingOptions(),
              refused ? std::vector<std::string>{} : std::vector<std::string>{"LDU"});
    const std::string failure =
        "Enabling Limited Data Usage result in failure: The data processing options cannot be set.";
    const std::vector<std::string> errors = log.Errors();
    // Whole lines are compared, so the prefix and the SDK's reason after the colon must both
    // match, and the error must appear exactly once when refused and not at all when accepted.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), failure), refused ? 1 : 0);
  }
}

TEST_F(FacebookServiceTest, LogInFailuresCarryTheirReason) {
  struct Case {
    FacebookStandIn::LoginAnswer answer;
    LoginFailureReason expected;
  };
  FacebookStandIn::LoginAnswer cancelled;
  // This answer is cancelled and carries an error as well. The expected reason is UserCancelled,
  // so cancellation has to win over the error text.
  cancelled.cancelled = true;
  cancelled.error = "closed";
  FacebookStandIn::LoginAnswer failed;
  failed.error = "network";
  FacebookStandIn::LoginAnswer otherNonce;
  // Answers with a nonce other than the one in the request, which must be reported as a mismatch
  // although the log-in itself succeeded.
  otherNonce.nonceOverride = "someone else's";
  for (const Case& c : {Case{cancelled, LoginFailureReason::UserCancelled}, Case{failed, LoginFailureReason::RequestError},
                        Case{otherNonce, LoginFailureReason::RequestNonceNotMatched}}) {
    FacebookStandIn::Instance().Reset();
    Reload();
    // Denied tracking makes this a limited log-in, whose request carries the nonce that the third
    // case needs. It is set again in each round, after the reset and the reload.
    TrackingDenied(true);
    FacebookStandIn::Instance().SetLoginAnswer(c.answer);
    auto service = Start();
    std::vector<LoginFailureReason> reasons;
    service->OnLoginFailed().Subscribe(
        [&](IFacebook&, const FacebookLoginErrorEventArgs& args) { reasons.push_back(args.failureReason); });
    service->Login(nullptr, [&](LoginFailureReason reason) { reasons.push_back(reason); });
    Host().RunFrames(2);
    // The event and the callback push into the same vector, so two equal entries stand for one
    // report from each.
    EXPECT_EQ(reasons, (std::vector<LoginFailureReason>{c.expected, c.expected})) << NameOf(c.expected);
    EXPECT_FALSE(service->IsBound());
  }
}

TEST_F(FacebookServiceTest, ABoundAccountLogsInAtStartOnlyWithNetworkAndLogOutForgetsIt) {
  // Written before Start because the service reads it while starting. Both starts in this test
  // rely on it, so it has to outlast the Reload between them.
  persistence->SetBool(FacebookService::FacebookBoundKey, true, true);
  Host().SetInternetReachability(stavo::NetworkReachability::NotReachable);
  auto offline = Start();
  EXPECT_TRUE(FacebookStandIn::Instance().LoginRequests().empty());
  Reload();

  Host().SetInternetReachability(stavo::NetworkReachability::ReachableViaLocalAreaNetwork);
  auto service = Start();
  Host().RunFrames(2);
  // Nobody called Login here: the single request comes from the service itself, on the strength of
  // the stored flag and the network being reachable.
  EXPECT_EQ(FacebookStandIn::Instance().LoginRequests().size(), 1U);
  EXPECT_TRUE(service->IsLoggedIn());

  int loggedOut = 0;
  service->OnLoggedOut().Subscribe([&](IFacebook&) { ++loggedOut; });
  // Log-out takes effect within the call; the checks below run without stepping a frame.
  service->Logout();
  EXPECT_EQ(loggedOut, 1);
  EXPECT_FALSE(service->IsBound());
  // The default of -1 tells a stored 0 from a missing key, so this passes only if log-out leaves
  // the value 0 behind.
  EXPECT_EQ(persistence->GetInt(FacebookService::FacebookLoginTypeKey, -1), 0);
  EXPECT_FALSE(service->IsLoggedIn());
}

TEST_F(FacebookServiceTest, ALogInBeforeTheSdkStartedStartsItAgainAndDropsTheCallbacks) {
  // Loaded into the locator but not initialised, so Login meets an SDK that has not started.
  auto service = std::make_shared<FacebookService>(std::vector<std::string>{"public_profile"}, std::nullopt, false);
  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<IFacebookService>(service));
  // Both callbacks raise the same counter, so zero at the end means that neither success nor
  // failure was reported.
  int callbacks = 0;
  service->Login([&] { ++callbacks; }, [&](LoginFailureReason) { ++callbacks; });
  Host().RunFrames(3);
  EXPECT_EQ(FacebookStandIn::Instance().Initializations(), 1);
  EXPECT_TRUE(FacebookStandIn::Instance().LoginRequests().empty());
  EXPECT_EQ(callbacks, 0);
}

TEST_F(FacebookServiceTest, InSunsetPhaseTwoNothingStartsAndLogInReportsSunset) {
  // Set up before Start so that the service already finds the phase when it starts, and kept in a
  // local for the rest of the test.
  Compliance::Testing::SunsetActivationTesting phase2(Compliance::SunsetState::Phase2);
  auto service = Start();
  std::vector<LoginFailureReason> reasons;
  service->Login(nullptr, [&](LoginFailureReason reason) { reasons.push_back(reason); });
  int failed = 0;
  service->SendAppRequest("hi", std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr, [&] { ++failed; });
  // No frame is stepped, so both failures have to be reported from within the calls themselves,
  // without the SDK ever being initialised.
  EXPECT_EQ(FacebookStandIn::Instance().Initializations(), 0);
  EXPECT_EQ(reasons, std::vector<LoginFailureReason>{LoginFailureReason::Sunset});
  EXPECT_EQ(failed, 1);
}

TEST_F(FacebookServiceTest, AnAppRequestWithoutRecipientsFails) {
  auto service = Start();
  std::vector<std::string> sentTo;
  int failed = 0;
  FacebookStandIn::Instance().SetAppRequestAnswer({false, std::nullopt, {}});
  service->SendAppRequest("hi", std::nullopt, nlohmann::ordered_json{{"gift", 1}}, std::nullopt, std::nullopt,
                          [&](const std::vector<std::string>& to) { sentTo = to; }, [&] { ++failed; });
  // No frame runs between the two calls, so the result holds only if each request takes the answer
  // set when it was made: the first gets the empty list and fails, the second gets "20002" and
  // succeeds.
  FacebookStandIn::Instance().SetAppRequestAnswer({false, std::nullopt, {"20002"}});
  service->SendAppRequest("hi", std::vector<std::string>{"20002"}, std::nullopt, std::nullopt, std::nullopt,
                          [&](const std::vector<std::string>& to) { sentTo = to; }, [&] { ++failed; });
  Host().RunFrames(2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(sentTo, std::vector<std::string>{"20002"});
}

TEST_F(FacebookServiceTest, EveryLimitedLogInSendsANewNonceAndAcceptsOnlyItsOwn) {
  TrackingDenied(true);
  auto service = Start();
  int successes = 0;
  service->Login([&] { ++successes; }, nullptr);
  Host().RunFrames(2);
  // Ends the first session so that the next Login has to make a request of its own, with a nonce
  // of its own.
  service->Logout();
  service->Login([&] { ++successes; }, nullptr);
  Host().RunFrames(2);

  const auto& requests = FacebookStandIn::Instance().LoginRequests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_NE(requests[0].nonce, requests[1].nonce);
  EXPECT_EQ(successes, 2);
  // The token of the first log-in no longer passes.
  FacebookStandIn::LoginAnswer replayed;
  // Answers the third log-in with the nonce of the first. That nonce was valid once, but the
  // service must compare with the current request only.
  replayed.nonceOverride = requests[0].nonce;
  FacebookStandIn::Instance().SetLoginAnswer(replayed);
  std::vector<LoginFailureReason> reasons;
  service->Logout();
  service->Login(nullptr, [&](LoginFailureReason reason) { reasons.push_back(reason); });
  Host().RunFrames(2);
  EXPECT_EQ(reasons, std::vector<LoginFailureReason>{LoginFailureReason::RequestNonceNotMatched});
}

TEST_F(FacebookServiceTest, AStandardTokenGrantsOnlyItsPermissionsAndRefreshingFriendsReloadsTheProfile) {
  AnswerGraph("/me", R"({"id":"10001","name":"Pat Player"})");
  // An answer is ready for the friends query, so its absence from the recorded queries shows that
  // the service did not ask, not that the graph had nothing to give.
  AnswerGraph("me/friends", R"({"data":[{"id":"2","name":"Two"}]})");
  auto service = Start({"public_profile"});
  service->RefreshFriends();
  EXPECT_TRUE(FacebookStandIn::Instance().GraphQueries().empty()) << "nothing is loaded before a log-in";

  service->Login();
  Host().RunFrames(4);
  const std::pair<const char*, bool> permissions[] = {{"public_profile", true}, {"user_friends", false}, {"email", false}};
  for (const auto& [permission, granted] : permissions) EXPECT_EQ(service->HasPermissions(permission), granted) << permission;
  EXPECT_EQ(FacebookStandIn::Instance().GraphQueries(), std::vector<std::string>{"/me"});

  int selfLoads = 0;
  // Subscribed only after the log-in has loaded the profile, so the count covers the reload by
  // RefreshFriends alone.
  service->OnSelfLoad().Subscribe([&](IFacebook&) { ++selfLoads; });
  service->RefreshFriends();
  Host().RunFrames(2);
  EXPECT_EQ(selfLoads, 1);
  // The record accumulates: the first "/me" belongs to the log-in and the second to the refresh.
  EXPECT_EQ(FacebookStandIn::Instance().GraphQueries(), (std::vector<std::string>{"/me", "/me"}));
  EXPECT_FALSE(service->GetFriends()) << "friends are loaded only with their permission";
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Social::Facebook
