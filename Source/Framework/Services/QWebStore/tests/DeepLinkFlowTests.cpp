// Shop links through the engine's link source to the opened gateway URL: offering, tokens, failures and
// their retry tokens, the held-back setting and the launch link; the "WEB_STORE" source of the CRM state
// listener switched with the shop visit, the return from the shop and the simulated links; the checks
// at start and the disposal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/DeepLinks.h"
#include "Engine/Testing/ScopedVariable.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/CRM/tests/CRMTestSupport.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"
#include "Source/Framework/Services/QWebStore/tests/WebStoreTestSupport.h"

namespace TovelGames::Framework::Services::QWebStore {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Drives the web store client on an engine host that the tests step by hand. A link goes in
// through stavo::DeepLinks::Inject, the launch URL or a simulation, and its effects are read from
// the recording URL opener, the proxy's request bodies, the log and the CRM double's gift
// requests. Each test calls StartEngine first, because it replaces the host, and then puts the
// settings before it initializes a client. Handlers subscribed on the client collect links,
// process tokens and retry tokens in the fixture's vectors, in order of arrival.
constexpr const char* kShopOpen = "https://shop.example.com:8443/store-open/qapp?zt=-42&duuid=d-1&utm_source=fb";

class DeepLinkFlowTest : public Testing::WebStoreTest {
 protected:
  // GoogleTest has already run SetUp() once when a test body gets here. It runs again at the end
  // so that it takes effect with the host just started. The opener and the launch URL have to be
  // in the config before StartHost, which takes it by move.
  void StartEngine(std::string launchUrl) {
    stavo::EngineConfig config = Config();
    config.urlOpener = opener;
    config.launchUrl = std::move(launchUrl);
    StartHost(std::move(config));
    SetUp();
  }
  void PutSettings(bool holdBack, std::vector<std::string> hosts = {"shop.example.com"}) {
    auto& context = Core::Context::GetInstance();
    context.CreateContext("ctx/qwebstoreservice", true);
    // The blanks around the id matter: the links say "/qapp", so the flow tests pass only if the
    // client ignores them when it compares the app id.
    context.PutData("ctx/qwebstoreservice", "QalviAppId", sys::Object(std::string(" qapp ")));
    context.PutData("ctx/qwebstoreservice", "Host", sys::Object(std::move(hosts)));
    context.PutData("ctx/qwebstoreservice", "DoNotInvokeDeepLinkReceivedEventUntilPublicServiceApiCall",
                    sys::Object(holdBack));
    context.CreateContext("ctx/crmservice", true);
    // Converted to the interface pointer before it is boxed, so the stored object holds a
    // shared_ptr<ICRMServiceRedeemGift> and not one of the recording type.
    context.PutData("ctx/crmservice", "redeemgiftimpl",
                    sys::Object(std::shared_ptr<CRM::Interfaces::ICRMServiceRedeemGift>(giftHandler)));
  }
  std::shared_ptr<QWebStoreServiceInternal> Started(bool holdBack = false) {
    PutSettings(holdBack);
    return Initialized(Internal("q-1"));
  }
  // Subscribes the fixture's handlers and then initializes. The order counts: a launch link is
  // already waiting at that point, and a link that finds no handler is consumed, as
  // WithoutAHandlerALinkIsConsumed shows.
  std::shared_ptr<QWebStoreServiceInternal> Initialized(std::shared_ptr<QWebStoreServiceInternal> internal) {
    Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<CRM::ICRMService>(crm));
    internal->OnDeepLinkReceived.Subscribe([this](const QWebStoreDeepLinkReceivedEventArgs& args) {
      received.push_back(args.Url());
      // Processing starts inside the event itself. The token is kept afterwards, so that a test
      // can try to use it a second time.
      if (processAtOnce) args.ProcessToken->Process();
      tokens.push_back(args.ProcessToken);
    });
    internal->OnDeepLinkProcessFailed.Subscribe([this](const QWebStoreDeepLinkProcessFailedEventArgs& args) {
      // A null token is stored too, so the size of the vector counts failures and a null entry
      // marks one that offers no retry.
      failures.push_back(args.RetryToken);
    });
    internal->Initialize();
    return internal;
  }
  // The URL expected for kShopOpen. The port 8443 and the path of the link are gone, zt=-42 and
  // duuid=d-1 are carried over, and utm_source, which the client has no place of its own for,
  // follows the token at the end.
  std::string ExpectedGateway() const {
    return "https://shop.example.com/connect/gateway?player_id=q-1&locale=" +
           Core::Infra::ApplicationInfo::CurrentLocale() +
           "&currency=USD&country_of_purchase=USA&zt=-42&duuid=d-1&token=JWT.qjwt-issued&utm_source=fb";
  }
  // Here count is the total since the test began, not the number of new failures: a test that has
  // seen one and provokes another waits for 2.
  void AwaitFailures(std::size_t count) {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return failures.size() >= count; }));
  }
  // The app goes to the background and comes back: the CRM state listener asks for the gifts only when
  // every source it knows is switched on.
  void PauseAndResume() {
    // Each change gets a frame of its own, so the host has run once while paused before it is told
    // to resume.
    for (const bool paused : {true, false}) {
      Host().InjectPause(paused);
      Host().Step();
    }
  }

  // Pins the locale for as long as the fixture lives, so that the one in the gateway URL does not
  // depend on the machine's environment.
  const stavo::testing::ScopedVariable locale{"LC_ALL", "en_US.UTF-8"};
  // One instance shared by the engine, which opens URLs through it, and the test, which reads them
  // back.
  std::shared_ptr<stavo::RecordingUrlOpener> opener = std::make_shared<stavo::RecordingUrlOpener>();
  bool processAtOnce = true;
  std::vector<std::string> received;
  std::vector<std::shared_ptr<QWebStoreDeepLinkProcessToken>> tokens;
  std::vector<std::shared_ptr<QWebStoreDeepLinkRetryToken>> failures;
  std::shared_ptr<CRM::Testing::ScriptedCRMService> crm = std::make_shared<CRM::Testing::ScriptedCRMService>();
  std::shared_ptr<CRM::Testing::RecordingGiftHandler> giftHandler =
      std::make_shared<CRM::Testing::RecordingGiftHandler>();
};

TEST_F(DeepLinkFlowTest, AShopLinkOpensTheGatewayWithTheTokenNeverLogged) {
  StartEngine("");
  // Both loggers are captured before the client starts, as the URL passes through the service and
  // the platform layer and either could write the token.
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create("QWebStoreServiceInternal"),
                                  &Core::Logging::Logger::Factory::Create("StavoPlatformLayer")});
  auto internal = Started();
  stavo::DeepLinks::Inject(kShopOpen);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty(); }));
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre(ExpectedGateway()));
  EXPECT_EQ(internal->GetProgressState(), DeepLinkProgressState::None);
  // Proves that the capture works and that the opening was logged; without such a line the loop
  // below would also pass on an empty log.
  EXPECT_THAT(logs.All(), Contains(HasSubstr("Opening the URL: ")));
  for (const std::string& line : logs.All()) EXPECT_THAT(line, Not(HasSubstr("qjwt-issued"))) << line;
  Host().RunFrames(3);
  // The handler has used this token already, so the call here is the second one.
  EXPECT_THROW(tokens.at(0)->Process(), sys::InvalidOperationException) << "a token is used once";
}

TEST_F(DeepLinkFlowTest, TheLaunchLinkIsProcessedAtOnceAfterStart) {
  StartEngine(kShopOpen);
  const auto internal = Started();
  // Waiting for either outcome ends the wait at once when the link fails, and the next check then
  // reports that failure instead of a timeout.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty() || !failures.empty(); }));
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre(ExpectedGateway()));
}

TEST_F(DeepLinkFlowTest, LinksTheClientDoesNotTakeAreDropped) {
  StartEngine("");
  auto internal = Started();
  // The first three carry a track id, a duuid and the right app path, so each is wrong in one
  // respect: the scheme, the absent host, the foreign host. The last does not parse as a link at
  // all.
  for (const char* url : {"http://shop.example.com/store-open/qapp?zt=1&duuid=d", "/store-open/qapp?zt=1&duuid=d",
                          "https://other.example.com/store-open/qapp?zt=1&duuid=d", "not a url"}) {
    stavo::DeepLinks::Inject(url);
  }
  Host().RunFrames(5);
  // Nothing was offered and nothing is pending, so the links were dropped before the event and not
  // merely failed later.
  EXPECT_THAT(received, IsEmpty());
  EXPECT_FALSE(internal->HasPendingDeepLink());
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
}

TEST_F(DeepLinkFlowTest, FailuresOfferARetryOnlyWhenItCanHelp) {
  StartEngine("");
  const auto internal = Started();
  // The link has a duuid but no zt. It is still offered to the handler and fails only when it is
  // processed.
  stavo::DeepLinks::Inject("https://shop.example.com/store-open/qapp?duuid=d-1");
  AwaitFailures(1);
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0], nullptr) << "a link without track id fails the same way again";

  // The proxy now answers the first token call with a 500, a condition that may pass, unlike the
  // missing track id above.
  proxy.issueTJwt = false;
  stavo::DeepLinks::Inject(kShopOpen);
  AwaitFailures(2);
  ASSERT_NE(failures[1], nullptr) << "no token yet: worth a retry";
  // With true this is the last attempt: the proxy is still down, and the failure that follows
  // carries no further token.
  failures[1]->Retry(true);
  AwaitFailures(3);
  EXPECT_EQ(failures[2], nullptr) << "the last retry failed";
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
}

TEST_F(DeepLinkFlowTest, HeldBackLinksWaitForTheGamesFirstCall) {
  StartEngine("");
  auto internal = Started(true);
  // The host is not asked to run between the two links, so the second arrives while the first is
  // still held.
  stavo::DeepLinks::Inject("https://shop.example.com/store-open/qapp?zt=1&duuid=first");
  stavo::DeepLinks::Inject(kShopOpen);
  EXPECT_THAT(received, IsEmpty());
  // Has to come before any query on the client, since the first one ends the holding back and
  // switches the source on.
  PauseAndResume();
  EXPECT_THAT(crm->giftRequests, IsEmpty()) << "the web store source stays off until the game asks";
  // This query is the game's first call. It changes state: the same pause and resume that asked
  // for nothing before now leads to one gift request.
  EXPECT_TRUE(internal->HasPendingDeepLink());
  PauseAndResume();
  EXPECT_EQ(crm->giftRequests.size(), 1U);
  // One pending link is kept, not a queue: the link with duuid=first is lost and will not be
  // processed later.
  EXPECT_EQ(internal->GetPendingDeepLinkUrl(), kShopOpen) << "the newer link replaces the older";
  internal->ProcessPendingDeepLink();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty(); }));
  EXPECT_THAT(opener->OpenedUrls(), ElementsAre(ExpectedGateway()));
  EXPECT_FALSE(internal->HasPendingDeepLink());
}

TEST_F(DeepLinkFlowTest, StartRefusesAnEmptyAppIdAndLeavesNothingBehind) {
  StartEngine("");
  PutSettings(false);
  // Replaces the id that PutSettings has just stored. Two blanks count as no id at all.
  Core::Context::GetInstance().PutData("ctx/qwebstoreservice", "QalviAppId", sys::Object(std::string("  ")), true);
  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<CRM::ICRMService>(crm));
  auto internal = Internal("q-1");
  internal->OnDeepLinkReceived.Subscribe(
      [this](const QWebStoreDeepLinkReceivedEventArgs& args) { received.push_back(args.Url()); });
  try {
    internal->Initialize();
    ADD_FAILURE() << "no exception";
  } catch (const Core::TVException& error) {
    EXPECT_EQ(error.ErrorCode(), 60400005);
    EXPECT_THAT(std::string(error.what()), HasSubstr("[60400005] Qalvi App Id is not configured via Context."));
  }
  // A handler is subscribed, so an empty list means that the failed start left the client not
  // listening for links.
  stavo::DeepLinks::Inject(kShopOpen);
  EXPECT_THAT(received, IsEmpty());
  auto listener = Core::ServiceUtils::LoadDependency<CRM::CRMStateListenerService, CRM::CRMStateListenerService>();
  // The listener asks only when every source it knows is on. A WEB_STORE source left behind
  // switched off would block the request below, and one left on would appear in its list.
  listener->RegisterSourceType("OFFER_WALL").Enable();
  PauseAndResume();
  ASSERT_EQ(crm->giftRequests.size(), 1U) << "the failed start keeps no source switched off";
  EXPECT_EQ(crm->giftRequests[0].sourceTypes, std::vector<std::string>{"OFFER_WALL"});
}

TEST_F(DeepLinkFlowTest, TheWebStoreSourceIsOffWhileTheShopOpensAndOnOnceThePlayerIsBack) {
  StartEngine("");
  const auto internal = Started();
  PauseAndResume();
  ASSERT_EQ(crm->giftRequests.size(), 1U);
  EXPECT_EQ(crm->giftRequests[0].sourceTypes, std::vector<std::string>{"WEB_STORE"});

  // Holds the Qid answer so that the visit stays in StoreOpen long enough to be looked at. The
  // frames below could otherwise carry it on towards the opened URL.
  qidService->holdAnswers = true;
  stavo::DeepLinks::Inject(kShopOpen);
  Host().RunFrames(2);
  ASSERT_EQ(internal->GetProgressState(), DeepLinkProgressState::StoreOpen);
  // The count stays at 1 from before the visit: the source is off in StoreOpen, and one
  // switched-off source is enough to stop the request.
  PauseAndResume();
  EXPECT_EQ(crm->giftRequests.size(), 1U) << "no gifts are collected while the shop opens";
  qidService->Release();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty(); }));
  // The visit ends when the gateway opens, not when the player returns, so the source is on again
  // by then.
  EXPECT_EQ(internal->GetProgressState(), DeepLinkProgressState::None);

  // A return link from the real host. It passes through the client without leaving it in
  // ReturnStore, which the next check confirms after two frames.
  stavo::DeepLinks::Inject("https://shop.example.com/store-return/qapp");
  Host().RunFrames(2);
  EXPECT_EQ(internal->GetProgressState(), DeepLinkProgressState::None);
  EXPECT_THAT(giftHandler->received, IsEmpty()) << "a real return leaves the delivery to the listener";
  PauseAndResume();
  ASSERT_EQ(crm->giftRequests.size(), 2U);
  // The CRM double keeps the callbacks of each request, so the test decides when the answer
  // arrives. It comes after the visit is over and must not disturb the state.
  crm->giftRequests[1].success();
  EXPECT_EQ(internal->GetProgressState(), DeepLinkProgressState::None);
  EXPECT_THAT(failures, IsEmpty());
}

TEST_F(DeepLinkFlowTest, TheSimulationsRunThroughTheClientAndHandTheGiftHandlerThreeGifts) {
  StartEngine("");
  // The simulated links pass the same host check as real ones, so their host has to be in the
  // list. That is why this test does not use Started, which puts the default hosts.
  PutSettings(false, {"shop.example.com", std::string(QWebStoreServiceConsts::Simulation::Host)});
  const auto internal = Initialized(Internal("q-1"));

  internal->SimulatePurchaseCompleted();
  // No CRM answer is scripted here: the simulated purchase hands its gifts straight to the
  // registered handler.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !giftHandler->received.empty(); }));
  ASSERT_EQ(giftHandler->received.size(), 1U);
  struct Gift {
    std::string id;
    std::int32_t amount;
    std::string product;
  };
  const std::vector<Gift> expected = {{"15102", 1, "hollowmere_webstore_item1"},
                                      {"15103", 3, "hollowmere_webstore_item2"},
                                      {"15104", 2, "hollowmere_webstore_item3"}};
  // The three gifts arrive in one call, so the handler's first entry holds them all, in this
  // order.
  const std::vector<CRM::Data::RedeemGiftData>& gifts = giftHandler->received[0];
  ASSERT_EQ(gifts.size(), expected.size());
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(gifts[i].id, expected[i].id);
    EXPECT_EQ(gifts[i].amount, expected[i].amount);
    EXPECT_EQ(gifts[i].product, expected[i].product);
    EXPECT_EQ(gifts[i].status, "WAITING");
    EXPECT_EQ(gifts[i].sourceType, "WEB_STORE");
    EXPECT_EQ(gifts[i].messageId, "");
    EXPECT_EQ(gifts[i].extraPayload, std::nullopt);
  }
  EXPECT_EQ(internal->GetProgressState(), DeepLinkProgressState::None);

  internal->SimulateBounce();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !opener->OpenedUrls().empty(); }));
  // Holds the bounce link alone: the simulated purchase before it did not raise the event. The zt
  // value needs a signed 64-bit integer and must come through digit for digit.
  EXPECT_THAT(received, ElementsAre("https://webstore.simulation.test/store-open/qapp?duuid="
                                    "5f0c8a2e-3b1d-4c7e-9a64-2d8b0e1f7c35&zt=-6917529027641081856"
                                    "&utm_source=fb-campaign-1&meta=ios-pwa-subscribed"));
  // The gateway has its own order: the link gives duuid before zt, the URL gives zt first, then
  // duuid and the token, and the link's other parameters last in the order they had.
  EXPECT_THAT(opener->OpenedUrls(),
              ElementsAre("https://webstore.simulation.test/connect/gateway?player_id=q-1&locale=" +
                          Core::Infra::ApplicationInfo::CurrentLocale() +
                          "&currency=USD&country_of_purchase=USA&zt=-6917529027641081856"
                          "&duuid=5f0c8a2e-3b1d-4c7e-9a64-2d8b0e1f7c35&token=JWT.qjwt-issued"
                          "&utm_source=fb-campaign-1&meta=ios-pwa-subscribed"));
  EXPECT_EQ(giftHandler->received.size(), 1U) << "a shop-open link grants nothing";
}

TEST_F(DeepLinkFlowTest, StartChecksItsServicesAndSettingsBeforeHearingAnyLink) {
  StartEngine("");
  // Each case takes one thing away from an otherwise complete client, so the code and message can
  // be put down to that thing.
  struct Case {
    const char* name;
    std::function<void(QWebStoreServiceInternal&)> breakIt;
    std::int32_t code;
    const char* message;
  };
  const Case cases[] = {
      {"no user service", [](QWebStoreServiceInternal& it) { it.SetUserService(nullptr); }, 60400004,
       "[60400004] QWebStoreServiceInternal"},
      {"no proxy", [](QWebStoreServiceInternal& it) { it.SetPavixProxyService(nullptr); }, 60400004,
       "[60400004] QWebStoreServiceInternal"},
      {"no Qid service", [](QWebStoreServiceInternal& it) { it.SetQidService(nullptr); }, 60400004,
       "[60400004] QWebStoreServiceInternal"},
      // Last: it empties every context.
      {"no settings", [](QWebStoreServiceInternal&) { Core::Context::Destroy(); }, 60400005,
       "[60400005] Context is required"},
  };
  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<CRM::ICRMService>(crm));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew in every round, so that a case fails for its own reason and not for something
    // an earlier round changed.
    PutSettings(false);
    auto internal = Internal("q-1");
    internal->OnDeepLinkReceived.Subscribe(
        [this](const QWebStoreDeepLinkReceivedEventArgs& args) { received.push_back(args.Url()); });
    // Runs between construction and Initialize, which is where the checks are made.
    c.breakIt(*internal);
    try {
      internal->Initialize();
      ADD_FAILURE() << "no exception";
    } catch (const Core::TVException& error) {
      EXPECT_EQ(error.ErrorCode(), c.code);
      EXPECT_THAT(std::string(error.what()), HasSubstr(c.message));
    }
    stavo::DeepLinks::Inject(kShopOpen);
    // The vector is not cleared between rounds, so this also covers the links injected before.
    EXPECT_THAT(received, IsEmpty());
  }
  // A single pass after the loop is enough: had any failed start registered the source and left it
  // on, the listener would ask now.
  PauseAndResume();
  EXPECT_THAT(crm->giftRequests, IsEmpty()) << "no source was registered";
}

TEST_F(DeepLinkFlowTest, DisposalStopsHearingLinksAndLeavesTheOtherSourcesCollecting) {
  StartEngine("");
  const auto internal = Started();
  auto listener = Core::ServiceUtils::LoadDependency<CRM::CRMStateListenerService, CRM::CRMStateListenerService>();
  // Gives the listener a source that stays on. Without one, no request would follow the disposal,
  // and the test could not tell a removed source from a blocked one.
  listener->RegisterSourceType("OFFER_WALL").Enable();
  internal->Dispose();
  stavo::DeepLinks::Inject(kShopOpen);
  PauseAndResume();
  EXPECT_THAT(received, IsEmpty());
  ASSERT_EQ(crm->giftRequests.size(), 1U);
  // WEB_STORE was removed and not just switched off, because a known source that is off would have
  // stopped this request too.
  EXPECT_EQ(crm->giftRequests[0].sourceTypes, std::vector<std::string>{"OFFER_WALL"});
}

TEST_F(DeepLinkFlowTest, WithoutAnalyticsRunningTheUploadFailsTheVisitWithARetry) {
  StartEngine("");
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create("QWebStoreServiceInternal")});
  const auto internal = Started();
  // Empty client data stands for analytics that are not running. The step then fails before
  // anything is sent, hence no body to "/users" below.
  internal->SetClientDataSource([] { return Objects::ClientData(); });
  stavo::DeepLinks::Inject(kShopOpen);
  AwaitFailures(1);
  ASSERT_EQ(failures.size(), 1U);
  // A token is offered because the cause may pass, as with a proxy that is down.
  EXPECT_NE(failures[0], nullptr);
  EXPECT_THAT(logs.All(), Contains(HasSubstr("Error processing deep link URL: ")));
  EXPECT_THAT(proxy.BodiesTo("/users"), IsEmpty());
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
  // A failed visit must also end in None, otherwise the source would stay off and hold back gifts
  // from the others.
  EXPECT_EQ(internal->GetProgressState(), DeepLinkProgressState::None);
}

TEST_F(DeepLinkFlowTest, TheProgressStateSwitchesTheSourceAndEndsTheVisitsPlayerData) {
  StartEngine("");
  Core::Testing::LogCapture logs({&Core::Logging::Logger::Factory::Create("QWebStoreServiceInternal")});
  const auto internal = Started();
  // Called twice in the same state: the second call is answered from what the first one fetched.
  internal->GetPlayerData();
  internal->GetPlayerData();
  EXPECT_EQ(player->asked, 1) << "one visit asks the game once";
  // Drops the start's own messages, so that the exact list further down begins with the first
  // change of state.
  logs.Clear();
  internal->SetProgressState(DeepLinkProgressState::None);
  EXPECT_THAT(logs.All(), IsEmpty()) << "the state it has changes nothing";

  internal->SetProgressState(DeepLinkProgressState::StoreOpen);
  PauseAndResume();
  EXPECT_THAT(crm->giftRequests, IsEmpty());
  // Passing from StoreOpen to ReturnStore is still the same visit, so the player data is kept and
  // the game is not asked again.
  internal->SetProgressState(DeepLinkProgressState::ReturnStore);
  internal->GetPlayerData();
  EXPECT_EQ(player->asked, 1);
  // The return to None drops the cached data, so the next call asks the game again and the count
  // goes from 1 to 2.
  internal->SetProgressState(DeepLinkProgressState::None);
  internal->GetPlayerData();
  EXPECT_EQ(player->asked, 2) << "the visit's data ends with it";
  EXPECT_THAT(logs.Plain(), ElementsAre("DeepLinkProgressState has changed to: StoreOpen",
                                        "DeepLinkProgressState has changed to: ReturnStore",
                                        "DeepLinkProgressState has changed to: None and caches are revoked."));
  PauseAndResume();
  // The first request of this test: the pass made in StoreOpen asked for nothing, and None has
  // switched the source back on.
  EXPECT_EQ(crm->giftRequests.size(), 1U);
}

TEST_F(DeepLinkFlowTest, WithoutAHandlerALinkIsConsumed) {
  StartEngine("");
  PutSettings(false);
  // Taken from Internal directly, as Initialized would subscribe the fixture's handlers.
  const auto internal = Internal("q-1");
  internal->Initialize();
  stavo::DeepLinks::Inject(kShopOpen);
  Host().RunFrames(3);
  // The link is not kept for a handler that subscribes later, and no upload or opened URL follows
  // from it.
  EXPECT_FALSE(internal->HasPendingDeepLink());
  EXPECT_THAT(proxy.BodiesTo("/users"), IsEmpty());
  EXPECT_THAT(opener->OpenedUrls(), IsEmpty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QWebStore
