/*
 * Runs the CRM service against a scripted local back end and checks both ends of a call: the
 * callbacks and the game's handlers on one side, the recorded requests on the other. The fixture
 * gives each test a fresh context and service locator, Start wakes a service on them, and Await
 * steps frames until an Outcome has been told. Operations supplies the table of calls that several
 * tests loop over or pick from by index. Answers are scripted before the call they serve, and
 * settings read at wake-up are put before Start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/LocalServer/RefusingPort.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"
#include "Source/Framework/Core/Infra/Testing/EnvironmentApplicationInfo.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CRM/Adapters/TovelCRMServiceApiAdapter.h"
#include "Source/Framework/Services/CRM/CRMService.h"
#include "Source/Framework/Services/CRM/CRMServiceContextDef.h"
#include "Source/Framework/Services/CRM/CRMStateListenerService.h"
#include "Source/Framework/Services/CRM/Testing/CRMBackEndFake.h"
#include "Source/Framework/Services/CRM/tests/CRMTestSupport.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::CRM {
namespace {

using Core::ServiceLocator;
using Core::Infra::Environment;
using Testing::CRMBackEndFake;
using Testing::Outcome;
using Testing::RecordingCodeHandler;
using Testing::RecordingGiftHandler;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using json = nlohmann::ordered_json;

const json kCode = {{"code", {{"value", "SPRING"}, {"amount", 5}, {"product", "coins"}, {"appId", "plovix"}, {"platform", "android"}}}};
// The amounts, ids and product here are the values the tests expect back from the gift handler,
// down to the payload's text "id: p1, amount: 3, target: wallet".
const json kGift = {{"id", "g1"},           {"amount", 3}, {"product", "coins"}, {"status", "WAITING"},
                    {"sourceType", "MR_PROMO"}, {"payload", {{{"id", "p1"}, {"amount", 3}, {"target", "wallet"}}}}};
// Copies kGift during static initialisation, which follows the order of definition within a file,
// so kGift has to stay above this line and above kGifts.
const json kClaim = {{"gift", kGift}, {"isPayloadSignature", true}};
const json kGifts = {{"gifts", {kGift, {{"id", "g2"}, {"amount", 1}, {"product", "gems"}, {"status", "WAITING"}}}},
                     {"isPayloadSignature", true}};
const json kAttributes = {{"data", {{"level", 12}, {"vip", true}}}};

// The locator and the context are shared by the whole process, so whatever one test left there
// would reach the next. The fixture therefore clears both before and after a test.
class CRMServiceTest : public stavo::testing::EngineTest {
 protected:
  // Members are initialised before this body runs, so the fake and both recording handlers exist
  // when they are put into the context. The context is destroyed first, since doing so after
  // PutSettings would throw the settings away.
  CRMServiceTest() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    fake.PutSettings();
    RedeemCodeImplementations handlers;
    handlers.Add("coins", coins);
    Put("redeemcodeimpl", handlers);
    // The handler is converted to the interface's pointer type before it goes into the untyped
    // Object, as it is wherever these tests put a gift handler.
    Put("redeemgiftimpl", std::shared_ptr<Interfaces::ICRMServiceRedeemGift>(gifts));
  }
  ~CRMServiceTest() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    // One test swaps in an application info with a chosen environment; without this reset, later
    // tests would run in that environment.
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<Core::Infra::DefaultApplicationInfo>());
  }

  // Static, so that table lambdas without the fixture in their capture list can call it.
  static void Put(std::string_view key, sys::Object value) {
    Core::Context::GetInstance().PutData("ctx/crmservice", key, std::move(value), true);
  }
  // A service woken with the settings as they are now.
  ICRMService& Start() {
    // The previous service is dropped so that a new one wakes and reads the context again. A
    // reference returned by an earlier Start must not be used after this.
    ServiceLocator::Instance().Destroy();
    ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
                                                .Add<ICRMService>(std::make_shared<CRMService>()));
    return *ServiceLocator::Instance().GetService<ICRMService>();
  }
  // Waits for the first callback, then runs two more frames so that a second one, if it came,
  // would be counted too. A failed ASSERT leaves only this helper; the calling test carries on
  // with its own checks.
  void Await(const Outcome& outcome) {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return outcome.Count() > 0; }));
    Host().RunFrames(2);
    EXPECT_EQ(outcome.Count(), 1);
  }

  CRMBackEndFake fake;
  std::shared_ptr<RecordingCodeHandler> coins = std::make_shared<RecordingCodeHandler>("coins", true);
  std::shared_ptr<RecordingGiftHandler> gifts = std::make_shared<RecordingGiftHandler>();
};

// One operation with callbacks, as the tables below run it.
struct Operation {
  const char* name;
  const char* path;
  json answer;
  // Gets the outcome by reference and makes callbacks from it, so the outcome has to outlive the
  // answer; the tests ensure this by awaiting it in the same scope.
  std::function<void(ICRMService&, Outcome&)> call;
};

// The order matters, as tests pick rows by number: 0 redeems a code, 1 claims a code, 2 redeems
// gifts and 3 reads attributes. A new row belongs at the end.
std::vector<Operation> Operations() {
  return {
      {"RedeemPromoCode", CRMBackEndFake::RedeemCode, kCode,
       [](ICRMService& crm, Outcome& out) { crm.RedeemPromoCode("SPRING", out.Success(), out.Error()); }},
      {"ClaimPromoCode", CRMBackEndFake::ClaimPromoCode, kClaim,
       [](ICRMService& crm, Outcome& out) { crm.ClaimPromoCode("SPRING", out.Success(), out.ClaimError()); }},
      {"RedeemGift", CRMBackEndFake::RedeemGift, kGifts,
       [](ICRMService& crm, Outcome& out) { crm.RedeemGift(out.Success(), out.Error(), std::vector<std::string>{"WEB_STORE"}); }},
      {"GetServerUserAttributes", CRMBackEndFake::UserAttributes, kAttributes,
       [](ICRMService& crm, Outcome& out) { crm.GetServerUserAttributes(out.Attributes(), out.Error()); }},
  };
}

// Runs the four operations in table order on one service, then the gift validation, and afterwards
// compares what the handlers received with what the back end recorded. The checks on payload
// numbers depend on that order.
TEST_F(CRMServiceTest, EachOperationSendsItsRequestAndHandsTheSignedAnswerToTheGamesHandlers) {
  int producerRuns = 0;
  PayloadProducers producers;
  // The value tells which run produced it: the first run yields 11 and the second 12. The claim
  // comes before the attributes, so the claim's body carries 11 and the attributes' body 12.
  producers.Add("level", [&] { return json(10 + ++producerRuns); });
  Put("payload", producers);
  for (const Operation& operation : Operations()) fake.Succeed(operation.path, operation.answer);
  fake.Succeed(CRMBackEndFake::RedeemGiftValidation, {{"gifts", json::array()}, {"isPayloadSignature", false}});
  ICRMService& crm = Start();
  Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<CRMService>()});

  // Sized in full before the first call, so no outcome moves while callbacks made from it are
  // pending.
  std::vector<Outcome> outcomes(Operations().size());
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    SCOPED_TRACE(Operations()[i].name);
    Operations()[i].call(crm, outcomes[i]);
    Await(outcomes[i]);
    EXPECT_EQ(outcomes[i].successes, 1);
  }
  crm.ValidateRedeemGift({"g1", "g2"});
  // The validation is told once its answer has come back, some frames after the server received it.
  const auto validated = [&log] {
    const auto lines = log.Plain();
    return std::find(lines.begin(), lines.end(), "Redeemed items are validated") != lines.end();
  };
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), validated));

  // The code handler is reached once, by RedeemPromoCode alone; the claim also sends "SPRING" but
  // its answer holds a gift and goes to the gift handler.
  ASSERT_EQ(coins->received.size(), 1U);
  EXPECT_EQ(coins->received[0].code, "SPRING");
  EXPECT_EQ(coins->received[0].amount, 5);
  // The first entry comes from the claim, which hands over its single gift as a list of one; the
  // second comes from RedeemGift with both gifts of kGifts.
  ASSERT_EQ(gifts->received.size(), 2U);
  ASSERT_EQ(gifts->received[0].size(), 1U);
  EXPECT_EQ(gifts->received[0][0].payloads.at(0).ToString(), "id: p1, amount: 3, target: wallet");
  ASSERT_EQ(gifts->received[1].size(), 2U);
  EXPECT_EQ(gifts->received[1][1].product, "gems");
  EXPECT_EQ(outcomes[3].attributes, (ICRMService::UserAttributes{{"level", 12}, {"vip", true}}));

  const json code = fake.BodiesTo(CRMBackEndFake::RedeemCode).at(0);
  EXPECT_EQ(code["value"], "SPRING");
  EXPECT_EQ(code["userId"], "u1");
  EXPECT_EQ(code["sdkVersion"], "4.7.0");
  const json claim = fake.BodiesTo(CRMBackEndFake::ClaimPromoCode).at(0);
  EXPECT_EQ(claim["code"], "SPRING");
  EXPECT_EQ(claim["sourceType"], "MR_PROMO");
  EXPECT_EQ(claim["payload"], json({{"level", 11}}));
  const json gift = fake.BodiesTo(CRMBackEndFake::RedeemGift).at(0);
  EXPECT_EQ(gift["sourceType"], json({"WEB_STORE"}));
  EXPECT_EQ(gift["marketingBulkGiftEnabled"], false);
  // The producers ran once per request that carries them, at the time of the request.
  EXPECT_EQ(fake.BodiesTo(CRMBackEndFake::UserAttributes).at(0)["payload"], json({{"level", 12}}));
  // Five requests were sent, but only the claim and the attributes carry the payload, so the
  // redeemed code, the gifts and the validation must not have run the producer.
  EXPECT_EQ(producerRuns, 2);
  EXPECT_EQ(fake.BodiesTo(CRMBackEndFake::RedeemGiftValidation).at(0)["ids"], json({"g1", "g2"}));
}

// Each form of signed text the back end uses: with or without the payload in it, gifts without entries
// or a source type (an empty part), and an empty list.
TEST_F(CRMServiceTest, EveryFormOfSignedAnswerIsAccepted) {
  // Has neither a payload nor a sourceType, unlike kGift, so mixing the two covers signed text
  // with and without those parts.
  const json bare = {{"id", "g3"}, {"amount", 2}, {"product", "gems"}, {"status", "WAITING"}};
  struct Case {
    const char* name;
    std::size_t operation;
    json answer;
  };
  // The number in each row is an index into Operations: 1 is the claim, 2 the gifts. The mixed
  // lists put the bare gift last in one row and first in the other.
  const Case cases[] = {
      {"claim signed over its product", 1, {{"gift", kGift}, {"isPayloadSignature", false}}},
      {"claim signed over a gift without entries", 1, {{"gift", bare}, {"isPayloadSignature", true}}},
      {"gifts signed over their count", 2, {{"gifts", {kGift, bare}}, {"isPayloadSignature", false}}},
      {"gifts signed over their contents", 2, {{"gifts", {bare, kGift}}, {"isPayloadSignature", true}}},
      {"no gifts", 2, {{"gifts", json::array()}, {"isPayloadSignature", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied, not bound by reference: Operations returns a temporary vector, and a reference to
    // one of its elements would dangle after this statement.
    const Operation operation = Operations()[c.operation];
    fake.Succeed(operation.path, c.answer);
    Outcome outcome;
    operation.call(Start(), outcome);
    Await(outcome);
    EXPECT_EQ(outcome.successes, 1);
  }
}

// Crosses four kinds of failure with the four operations, sixteen runs in all, and expects exactly
// one error callback from each run.
TEST_F(CRMServiceTest, RefusalsMismatchedSignaturesAndTransportFailuresEndInTheErrorCallback) {
  struct Failure {
    const char* name;
    std::function<void(CRMBackEndFake&, const Operation&)> script;
    // The code expected from the claim, whose error callback is the one checked for a code. A
    // refusal passes on the back end's own number, 1060216; the failures without such an answer
    // give 10000.
    std::int32_t claimCode;
  };
  // Declared before the table because a lambda there captures it by reference and uses it during
  // the loops below.
  const stavo::testing::RefusingPort refusing;
  const Failure failures[] = {
      {"refused", [](CRMBackEndFake& fake, const Operation& op) { fake.Refuse(op.path, 1060216); }, 1060216},
      {"signed with another secret",
       [](CRMBackEndFake& fake, const Operation& op) { fake.Succeed(op.path, op.answer, "not the shared secret"); }, 10000},
      {"unsigned", [](CRMBackEndFake& fake, const Operation& op) {
         fake.Answer(op.path, {200, {}, json(op.answer).dump(), {}});
       }, 10000},
      {"connection refused", [&refusing](CRMBackEndFake&, const Operation&) {
         Put("crmSandboxBaseUrl", refusing.Url(""));
       }, 10000},
  };
  for (const Failure& failure : failures) {
    for (const Operation& operation : Operations()) {
      SCOPED_TRACE(std::string(failure.name) + " " + operation.name);
      // Puts the working base URL back before the script runs, so that a script can replace it. In
      // the reverse order the refused-connection row would reach the fake and succeed or fail for
      // another reason.
      fake.PutSettings();
      failure.script(fake, operation);
      Outcome outcome;
      operation.call(Start(), outcome);
      Await(outcome);
      EXPECT_EQ(outcome.errors, 1);
      // The std::string makes this a comparison of text; two plain character pointers would be
      // compared by address.
      if (operation.path == std::string(CRMBackEndFake::ClaimPromoCode)) {
        EXPECT_EQ(outcome.errorCode, failure.claimCode);
      }
    }
  }
  // Checked once after all sixteen runs, since the fixture's handlers keep what they receive: a
  // single grant in any run would show here.
  EXPECT_TRUE(coins->received.empty());
  EXPECT_TRUE(gifts->received.empty());
}

// The back end answers with a valid signature throughout, so the error can come only from the
// game's side: a handler that is missing, null or refuses.
TEST_F(CRMServiceTest, ASuccessNoHandlerGrantsEndsInTheErrorCallback) {
  struct Case {
    const char* name;
    std::function<void()> settings;
    std::size_t operation;
    // The value 0 means that the row does not check a code; only the two claim rows do.
    std::int32_t claimCode;
  };
  // A null product gives an empty map, while a product with a null handler gives a map whose entry
  // is null. Those are different rows, as a lookup fails in the first and succeeds in the second.
  const auto handlers = [](std::shared_ptr<Interfaces::ICRMServiceRedeemCode> handler, const char* product) {
    RedeemCodeImplementations map;
    if (product) map.Add(product, std::move(handler));
    Put("redeemcodeimpl", map);
  };
  const Case cases[] = {
      {"product without a handler", [&] { handlers(std::make_shared<RecordingCodeHandler>("gems", true), "gems"); }, 0, 0},
      {"no code handler at all", [&] { handlers(nullptr, nullptr); }, 0, 0},
      {"null handler", [&] { handlers(nullptr, "coins"); }, 0, 0},
      {"handler refuses", [&] { handlers(std::make_shared<RecordingCodeHandler>("coins", false), "coins"); }, 0, 0},
      {"no gift handler for the claim", [] { Core::Context::GetInstance().RemoveData("ctx/crmservice", "redeemgiftimpl"); }, 1, 1060001},
      {"gift handler refuses the claim",
       [] { Put("redeemgiftimpl", std::shared_ptr<Interfaces::ICRMServiceRedeemGift>(std::make_shared<RecordingGiftHandler>(false))); }, 1, 1060001},
      {"gift handler refuses the gifts",
       [] { Put("redeemgiftimpl", std::shared_ptr<Interfaces::ICRMServiceRedeemGift>(std::make_shared<RecordingGiftHandler>(false))); }, 2, 0},
  };
  for (const Operation& operation : Operations()) fake.Succeed(operation.path, operation.answer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings of earlier rows stay in the context, so each row sets the handler that its own
    // operation needs. Start follows in the call below and wakes a service on the changed
    // settings.
    c.settings();
    Outcome outcome;
    Operations()[c.operation].call(Start(), outcome);
    Await(outcome);
    EXPECT_EQ(outcome.errors, 1);
    if (c.claimCode != 0) {
      EXPECT_EQ(outcome.errorCode, c.claimCode);
    }
  }
}

// Shows that unusable arguments are dealt with inside the call itself. No answers are scripted,
// and the checks on the outcomes run without stepping a frame, so a callback that came later would
// be missed and fail the test.
TEST_F(CRMServiceTest, MissingCallbacksAndAnEmptyCodeAreRefusedBeforeAnythingIsSent) {
  ICRMService& crm = Start();
  struct Case {
    // Serves as the trace and also as the method name inside the expected exception text, so it
    // must match the service's method exactly.
    const char* name;
    std::function<void(Outcome&)> withoutErrorCallback;
    std::function<void(Outcome&)> withoutSuccessCallback;
  };
  const Case cases[] = {
      {"RedeemPromoCode", [&](Outcome& out) { crm.RedeemPromoCode("SPRING", out.Success(), nullptr); },
       [&](Outcome& out) { crm.RedeemPromoCode("SPRING", nullptr, out.Error()); }},
      {"ClaimPromoCode", [&](Outcome& out) { crm.ClaimPromoCode("SPRING", out.Success(), nullptr); },
       [&](Outcome& out) { crm.ClaimPromoCode("SPRING", nullptr, out.ClaimError()); }},
      {"RedeemGift", [&](Outcome& out) { crm.RedeemGift(out.Success(), nullptr); },
       [&](Outcome& out) { crm.RedeemGift(nullptr, out.Error()); }},
      {"GetServerUserAttributes", [&](Outcome& out) { crm.GetServerUserAttributes(out.Attributes(), nullptr); },
       [&](Outcome& out) { crm.GetServerUserAttributes(nullptr, out.Error()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome;
    try {
      c.withoutErrorCallback(outcome);
      // Reached only when the call returns normally, which reports the missing exception without
      // ending the loop.
      ADD_FAILURE() << "expected a TVException";
    } catch (const Core::TVException& exception) {
      EXPECT_EQ(exception.ErrorCode(), 60400001);
      EXPECT_EQ(std::string(exception.what()), "[60400001] CRMService." + std::string(c.name) +
                                                    " method cannot be executed! errorCallback cannot be found! "
                                                    "[source:CRMService]");
    }
    c.withoutSuccessCallback(outcome);
    EXPECT_EQ(outcome.errors, 1);
    // The throwing call above was given this outcome's success callback as well, so the zero
    // covers both calls.
    EXPECT_EQ(outcome.successes, 0);
  }
  Outcome emptyCode;
  crm.RedeemPromoCode("", emptyCode.Success(), emptyCode.Error());
  EXPECT_EQ(emptyCode.errors, 1);
  Outcome claim;
  crm.ClaimPromoCode("SPRING", nullptr, claim.ClaimError());
  EXPECT_EQ(claim.errorCode, 1060001);
  {
    Core::Testing::LogCapture log;
    crm.ValidateRedeemGift({});
    EXPECT_THAT(log.Errors(), Contains("There is no item to be validated!"));
  }
  // Gives a request started by mistake time to arrive; checking at once could find the list empty
  // merely because nothing had been sent yet.
  Host().RunFrames(3);
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(CRMServiceTest, GiftRequestsCarryTheSourcesAsGivenAndTheBulkFlagOfTheContext) {
  fake.Succeed(CRMBackEndFake::RedeemGift, kGifts);
  ICRMService& crm = Start();
  Outcome unflagged;
  crm.RedeemGift(unflagged.Success(), unflagged.Error());
  Await(unflagged);
  // Put after Start and without waking the service again: the second body shows true only because
  // the flag is read at the time of the request.
  Put("marketingBulkGiftEnabled", true);
  Outcome flagged;
  crm.RedeemGift(flagged.Success(), flagged.Error(), std::vector<std::string>{"CS_VIP", "MR_BULK"});
  Await(flagged);
  const auto bodies = fake.BodiesTo(CRMBackEndFake::RedeemGift);
  ASSERT_EQ(bodies.size(), 2U);
  // Leaving out the sources sends null, not an empty list.
  EXPECT_TRUE(bodies[0]["sourceType"].is_null());
  EXPECT_EQ(bodies[0]["marketingBulkGiftEnabled"], false);
  EXPECT_EQ(bodies[1]["sourceType"], json({"CS_VIP", "MR_BULK"}));
  EXPECT_EQ(bodies[1]["marketingBulkGiftEnabled"], true);
}

TEST_F(CRMServiceTest, UserAttributesWithoutDataAreAnEmptySuccessAndARefusalIsLoggedWithItsText) {
  ICRMService& crm = Start();
  // Opened after Start, so lines written at wake-up stay out of it. It collects over both halves
  // of the test, whose expected texts differ, so the second cannot be met by a line from the
  // first.
  Core::Testing::LogCapture log;
  fake.Succeed(CRMBackEndFake::UserAttributes, json::object());
  Outcome empty;
  crm.GetServerUserAttributes(empty.Attributes(), empty.Error());
  Await(empty);
  // The answer is signed but has no "data" member: the game gets an empty map through its success
  // callback, and the fault shows only in the log.
  EXPECT_EQ(empty.attributes, ICRMService::UserAttributes{});
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Could not parse response data. Error details: ")));

  fake.Refuse(CRMBackEndFake::UserAttributes, 10007);
  Outcome refused;
  crm.GetServerUserAttributes(refused.Attributes(), refused.Error());
  Await(refused);
  EXPECT_EQ(refused.errors, 1);
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("Could not get the data from server. Error response: {\"status\":\"error\"")));
}

TEST_F(CRMServiceTest, ProductionAddsItsPathPrefixAndTheSecretNeverReachesTheLog) {
  Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<CRMService>()});
  fake.Succeed(CRMBackEndFake::RedeemGift, kGifts);
  // Start wakes a new service in each turn, after the environment is set. Both turns reach the
  // same fake, so the recorded path is what tells the environments apart.
  for (const Environment environment : {Environment::Production, Environment::Development}) {
    Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(
        std::make_unique<Core::Infra::Testing::EnvironmentApplicationInfo>(environment));
    Outcome outcome;
    Start().RedeemGift(outcome.Success(), outcome.Error());
    Await(outcome);
    EXPECT_EQ(outcome.successes, 1);
  }
  const auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].target, "/v1/redeem/gift");
  EXPECT_EQ(requests[1].target, "/redeem/gift");

  // Missing settings are named, never shown.
  Core::Context::GetInstance().RemoveData("ctx/crmservice", "crmProductionBaseUrl");
  // The loop ended in Development, so the line expected next shows that wake-up also reports a
  // missing base URL of an environment not in use.
  Start();
  EXPECT_THAT(log.Errors(), Contains("The CRM setting 'crmProductionBaseUrl' is missing: its requests fail."));
  for (const std::string& line : log.All()) EXPECT_THAT(line, Not(HasSubstr(CRMBackEndFake::SharedSecret)));
}

TEST_F(CRMServiceTest, TheSettingsCheckNamesWhatIsMissingAndTheServiceDoesNotWakeWithoutIt) {
  struct Case {
    const char* name;
    std::function<void()> settings;
    const char* reason;
  };
  const Case cases[] = {
      {"no context", [] { Core::Context::Destroy(); }, "Context ctx/crmserviceis missing."},
      {"no code handlers", [] { Core::Context::GetInstance().RemoveData("ctx/crmservice", "redeemcodeimpl"); },
       "Problem on context parameters : [ctx/crmservice]: [Missing:redeemcodeimpl],"},
      {"code handlers of another type", [] { Put("redeemcodeimpl", std::string("coins")); },
       "Problem on context parameters : [ctx/crmservice]: [Missing:redeemcodeimpl],"},
      {"no code handler at all", [] { Put("redeemcodeimpl", RedeemCodeImplementations()); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.PutSettings();
    c.settings();
    // Filled beforehand to prove that Validate sets the text in both cases: the accepted row must
    // end with an empty reason, not with this one.
    std::string reason = "stale";
    // An empty expected reason stands for a valid context, so one column of the table gives both
    // the result and the text.
    EXPECT_EQ(CRMServiceContextDef().Validate(reason), std::string(c.reason).empty());
    EXPECT_EQ(reason, c.reason);
    // The accepted row stops here, as the rest expects the service to be turned away.
    if (reason.empty()) continue;
    Core::Testing::LogCapture log;
    ServiceLocator::Instance().Destroy();
    // Loads the batch directly because Start dereferences the service it looks up, and here that
    // service must be absent.
    ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
                                                .Add<ICRMService>(std::make_shared<CRMService>()));
    EXPECT_FALSE(ServiceLocator::Instance().HasService<ICRMService>());
    EXPECT_THAT(log.All(), Contains(HasSubstr("[60400006] Service SDK sub context cannot be validated. Details: " +
                                              std::string(c.reason))));
  }
}

// The listener the service's start loads asks this back end on a resume and completes even a refusal.
TEST_F(CRMServiceTest, TheStateListenerItLoadsAsksForTheRegisteredSourcesOnAResume) {
  fake.Refuse(CRMBackEndFake::RedeemGift, 1060001);
  Start();
  ASSERT_TRUE(ServiceLocator::Instance().HasService<CRMStateListenerService>());
  int completed = 0;
  ServiceLocator::Instance()
      .GetService<CRMStateListenerService>()
      ->RegisterSourceType("WEB_STORE", [&] { ++completed; })
      .Enable();
  // False stands for the resume half of a pause event. The registration has to be enabled before
  // this, or there would be no source to ask for.
  Host().InjectPause(false);
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return completed > 0; }));
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(fake.BodiesTo(CRMBackEndFake::RedeemGift).size(), 1U);
  EXPECT_EQ(fake.BodiesTo(CRMBackEndFake::RedeemGift)[0]["sourceType"], json({"WEB_STORE"}));
}

// The adapter's answer to a back end that does not answer within the transport's time-out.
TEST_F(CRMServiceTest, ASilentBackEndTimesOutIntoTheErrorHandler) {
  // The answer is held back for ten seconds against a transport limit of one, so the time-out
  // comes first by a wide margin.
  fake.Answer(CRMBackEndFake::RedeemGift, {200, {}, "{}", std::chrono::seconds(10)});
  // Built directly, without a service, because the adapter takes its transport as an argument and
  // the test needs a short limit. Its settings come from the context the fixture filled.
  Adapters::TovelCRMServiceApiAdapter adapter(
      Adapters::TovelCRMServiceApiAdapter::DefaultAdapterData(),
      std::make_shared<Core::Network::StavoWebRequestHttpAdapter>(std::make_shared<Core::CoroutineController>(), 1.0F));
  std::shared_ptr<Core::Network::RestErrorResponse> error;
  // No success handler is given, since the only expected end is the error handler, which keeps the
  // response for the checks below.
  adapter.RedeemGift(RedeemGiftRequest("u1", std::nullopt), nullptr,
                     [&](std::shared_ptr<Core::Network::RestErrorResponse> received) { error = std::move(received); });
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return error != nullptr; }));
  EXPECT_THAT(error->errorMessage, HasSubstr("Request timeout"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CRM
