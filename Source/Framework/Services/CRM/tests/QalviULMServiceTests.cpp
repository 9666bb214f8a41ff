/*
 * Runs the assignment and offer services against scripted back ends and checks the requests they
 * send and the events they raise. The fixture loads both services into the shared locator and
 * turns their events into short text lines in one vector. A typical test scripts the gateway's
 * answer, makes a request, steps the engine until the log shows the answer as handled, and then
 * compares those lines. The last test takes the other route, through the scripted SDK, and expects
 * the gateway to stay unused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/LogRedaction.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CRM/CRMService.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviCRMAssignmentService.h"
#include "Source/Framework/Services/CRM/QalviULM/QalviCRMOfferService.h"
#include "Source/Framework/Services/CRM/Testing/CRMBackEndFake.h"
#include "Source/Framework/Services/CRM/Testing/ULMGatewayFake.h"
#include "Source/Framework/Services/QApi/Testing/ScriptedQidService.h"
#include "Source/Framework/Services/QdkImpl/Testing/ScriptedQdk.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::CRM::QalviULM {
namespace {

namespace ULM = Qalvi::Qdk::Services::ULM;
using Core::ServiceLocator;
using Testing::CRMBackEndFake;
using Testing::ULMGatewayFake;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using json = nlohmann::ordered_json;

// An omitted `variables` or `error` becomes JSON null, so the key is still in the entry. An empty
// `variant` with a null `error` is the "nothing assigned" case that several tests use.
json Entry(const std::string& experiment, const std::string& variant, json variables = nullptr, json error = nullptr) {
  return {{"experiment", experiment}, {"variant", variant}, {"variables", variables}, {"eventPayload", "payload"},
          {"error", error}};
}
json Error(const std::string& code) { return {{"code", code}, {"message", "m"}}; }
// An empty list gives {"data": []}, which is a different body from one without "data".
json Answer(std::vector<json> entries) { return {{"data", entries}}; }

// None becomes "-", while an empty text stays empty, so the expected event lines can tell the two
// apart.
std::string Text(const std::optional<std::string>& value) { return value ? *value : "-"; }

// The members are built before the constructor body runs and outlive the destructor body, so the
// log capture, the fakes and `events` exist during both calls of Clean().
class ULMServiceTest : public stavo::testing::EngineTest {
 protected:
  ULMServiceTest() {
    // Clean() has to come first: it destroys the context, and settings put there earlier would be
    // lost with it.
    Clean();
    crm.PutSettings();
    gateway.PutSettings();
    auto& context = Core::Context::GetInstance();
    context.PutData("ctx/crmservice", "redeemcodeimpl", sys::Object(RedeemCodeImplementations()), true);
    context.PutData("ctx/crmservice", "qalviappid", sys::Object(std::string("plovix")), true);
  }
  ~ULMServiceTest() override { Clean(); }
  // Drops both process-wide singletons, so no service or setting carries over to the next test or
  // table case.
  static void Clean() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }

  // Both services loaded as a game loads them, their events written into `events`.
  void Load() {
    // The CRM, assignment and offer services are the real ones. `qid` and `qdk` are the fixture's
    // own objects, so a test can still change them after loading.
    ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
                                                .Add<ICRMService>(std::make_shared<CRMService>())
                                                .Add<QId::IQidService>(qid)
                                                .Add<QdkImpl::IQdkService>(qdk)
                                                .Add<ICRMAssignmentService>(std::make_shared<QalviCRMAssignmentService>())
                                                .Add<ICRMOfferService>(std::make_shared<QalviCRMOfferService>()));
    assignments = ServiceLocator::Instance().GetService<ICRMAssignmentService>();
    offers = ServiceLocator::Instance().GetService<ICRMOfferService>();
    // The handlers of both services append to the same vector, so it also shows the order of
    // events across the services. A failure without a code reads "fail req-1 -".
    assignments->AssignmentFail().Subscribe([this](ICRMAssignmentService&, const Events::AssignmentFailEventArgs& args) {
      events.push_back("fail " + Text(args.RequestId) + " " + Text(args.ErrorCode));
    });
    assignments->AssignmentSuccess().Subscribe(
        [this](ICRMAssignmentService&, const Events::AssignmentSuccessEventArgs& args) {
          events.push_back("success " + Text(args.RequestId) + " " + Text(args.Variant) + " " + Text(args.VariableId) +
                           " " + Text(args.VariableData));
        });
    offers->OfferRequestFail().Subscribe([this](ICRMOfferService&, const Events::OfferRequestFailEventArgs& args) {
      events.push_back("offer fail " + Text(args.RequestId) + " " + Text(args.ErrorCode));
    });
    offers->OfferRequestSuccess().Subscribe([this](ICRMOfferService&, const Events::OfferRequestSuccessEventArgs& args) {
      // One event makes one line, however many offers it holds: two offers in one event read
      // "offers req-1 a b", two events make two lines. The arguments are kept as well, for checks
      // on the offers' properties.
      std::string text = "offers " + Text(args.RequestId);
      for (const Data::CRMOffer& offer : *args.Offers) text += " " + Text(offer.ExperimentId);
      events.push_back(text);
      received.push_back(args);
    });
  }
  // Needs Load() first, because the CRM service is taken from the locator.
  void EnableServerAttributes(const json& attributes) {
    ServiceLocator::Instance().GetService<ICRMService>()->SetUserAttributesEnabled(true);
    crm.Succeed(CRMBackEndFake::UserAttributes, {{"data", attributes}});
  }
  // Steps until that many answers were handled in all, each logged as a success or an adapter error.
  void AwaitAnswers(std::size_t count = 1) {
    // The count covers the whole life of the fixture, not the time since the last call. A test
    // with several requests therefore passes the number of earlier requests plus the new ones.
    const auto handled = [&] {
      std::size_t lines = 0;
      for (const auto& line : logs.All()) {
        // The two searches are joined with ||, so a line adds 0 or 1 even if it held both texts.
        lines += line.find("ULM success: ") != std::string::npos || line.find("ULM error, details") != std::string::npos;
      }
      return lines;
    };
    // On a timeout ASSERT_TRUE records the failure and leaves only this function; the calling test
    // goes on to its own checks.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return handled() >= count; }));
    // The wait ends on a log line, not on an event. The extra frames leave room for events that
    // come shortly after that line.
    Host().RunFrames(2);
  }
  // The index counts all requests since the fixture was built, and at() throws when there is no
  // such request. A body without "attributes" gives JSON null.
  json SentAttributes(std::size_t index = 0) const {
    return json::parse(gateway.Requests().at(index).body)["attributes"];
  }

  // Both loggers are captured because AwaitAnswers() counts the handled answers of either service.
  Core::Testing::LogCapture logs{{&Core::Logging::Logger::Factory::Create<QalviCRMAssignmentService>(),
                                  &Core::Logging::Logger::Factory::Create<QalviCRMOfferService>()}};
  CRMBackEndFake crm;
  ULMGatewayFake gateway;
  std::shared_ptr<QApi::Testing::ScriptedQidService> qid = std::make_shared<QApi::Testing::ScriptedQidService>();
  std::shared_ptr<QdkImpl::Testing::ScriptedQdkService> qdk = std::make_shared<QdkImpl::Testing::ScriptedQdkService>();
  std::shared_ptr<ICRMAssignmentService> assignments;
  std::shared_ptr<ICRMOfferService> offers;
  std::vector<std::string> events;
  std::vector<Events::OfferRequestSuccessEventArgs> received;
};

// The server's attribute is level 12. It is sent as "request.custom.level" unless the caller
// already has "level" or the prefixed name; then the caller's 3 is sent and the 12 is dropped.
// ordered_json compares objects in key order, so the first case also requires the server's
// attribute to follow the caller's.
TEST_F(ULMServiceTest, ServerAttributesAreAddedUnderTheCustomPrefixUnlessTheCallerHasTheName) {
  struct Case {
    const char* name;
    bool enabled;
    json caller;
    json expected;
  };
  const std::vector<Case> cases = {
      {"added", true, {{"country", "DE"}}, {{"country", "DE"}, {"request.custom.level", 12}}},
      {"caller wins", true, {{"level", 3}}, {{"level", 3}}},
      {"caller's prefixed name wins", true, {{"request.custom.level", 3}}, {{"request.custom.level", 3}}},
      {"disabled", false, {{"country", "DE"}}, {{"country", "DE"}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case needs freshly loaded services. Clean() also removes what the constructor put into
    // the context, so the same settings are put again before Load().
    Clean();
    crm.PutSettings();
    gateway.PutSettings();
    Core::Context::GetInstance().PutData("ctx/crmservice", "redeemcodeimpl", sys::Object(RedeemCodeImplementations()), true);
    Core::Context::GetInstance().PutData("ctx/crmservice", "qalviappid", sys::Object(std::string("plovix")), true);
    Load();
    // The gateway fake and the log outlive Clean(), so requests add up over the cases. In the
    // third case `before` is 2: the test waits for three handled answers and reads the request at
    // index 2.
    const std::size_t before = gateway.Requests().size();
    if (test.enabled) EnableServerAttributes({{"level", 12}});
    gateway.Succeed(Answer({}));
    assignments->RequestAssignment("req-1", test.caller, std::vector<json>{{{"experiment", "spring_offer"}}});
    AwaitAnswers(before + 1);
    EXPECT_EQ(SentAttributes(before), test.expected);
  }
}

// A refused attribute fetch costs only the server's attributes: the request goes out with the
// caller's own, and the offer event still arrives.
TEST_F(ULMServiceTest, AFailedAttributeFetchStillSendsTheRequest) {
  Load();
  ServiceLocator::Instance().GetService<ICRMService>()->SetUserAttributesEnabled(true);
  crm.Refuse(CRMBackEndFake::UserAttributes, 1060001);
  gateway.Succeed(Answer({Entry("spring_offer", "B")}));
  offers->RequestOffer("req-1", {{"country", "DE"}}, std::nullopt);
  AwaitAnswers();
  EXPECT_EQ(SentAttributes(), json({{"country", "DE"}}));
  EXPECT_THAT(events, ElementsAre("offers req-1 spring_offer"));
}

TEST_F(ULMServiceTest, AMissingQidOrAnAdapterErrorRaisesOneFailureWithoutCode) {
  Load();
  qid->qid.reset();
  assignments->RequestAssignment("req-1", json::object(), std::nullopt);
  offers->RequestGameWideOffer("req-2", "spring", json::object(), std::nullopt);
  // No frame is stepped before this check, so the failures must be raised within the calls
  // themselves, and nothing may reach the gateway.
  EXPECT_THAT(events, ElementsAre("fail req-1 -", "offer fail req-2 -"));
  EXPECT_TRUE(gateway.Requests().empty());

  events.clear();
  qid->qid = "qid-123";
  // The errorCode 5 in this body must not turn up as the event's code; the expected line ends in
  // "-".
  gateway.Answer({500, {}, R"({"errorCode":5,"errorMessage":"down"})", {}});
  assignments->RequestAssignment("req-3", json::object(), std::nullopt);
  AwaitAnswers();
  EXPECT_THAT(events, ElementsAre("fail req-3 -"));
}

TEST_F(ULMServiceTest, EachAssignmentEntryRaisesItsOwnEventInOrder) {
  Load();
  // The four entries cover an error with a code, no variant and no error, a variant with
  // variables, and a variant without them. All four raise an event although the request names only
  // spring_a.
  const json answer = Answer({Entry("spring_a", "", nullptr, Error("X")), Entry("spring_b", ""),
                              Entry("spring_c", "B", {{"id", "offer-1"}, {"data", "d"}}), Entry("spring_d", "C")});
  gateway.Succeed(answer);
  assignments->RequestAssignment("req-1", json::object(), std::vector<json>{{{"experiment", "spring_a"}}});
  AwaitAnswers();
  EXPECT_THAT(events, ElementsAre("fail req-1 X", "fail req-1 -", "success req-1 B offer-1 d", "success req-1 C - -"));
  // The answer is named by its size and fingerprint, never shown.
  for (const std::string& line : logs.All()) EXPECT_THAT(line, Not(HasSubstr("offer-1")));
  // One named vector, so that begin() and end() below belong to the same container.
  const std::vector<std::string> lines = logs.All();
  // The fingerprint is taken over answer.dump(), so it matches only while the logged body has the
  // same bytes, key order included.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&answer](const std::string& line) {
    return line.find("ULM success: </color>" + sys::LogRedaction::SizeAndFingerprint(answer.dump())) != std::string::npos;
  }));
}

// Neither a body without "data" nor an empty "data" list counts as success or failure, whichever
// of the three calls was made.
TEST_F(ULMServiceTest, AnAnswerWithoutEntriesRaisesNothing) {
  Load();
  for (const json& answer : {json::object(), Answer({})}) {
    const std::size_t before = gateway.Requests().size();
    gateway.Succeed(answer);
    assignments->RequestAssignment("req-1", json::object(), std::nullopt);
    offers->RequestOffer("req-2", json::object(), std::nullopt);
    offers->RequestGameWideOffer("req-3", "spring", json::object(), std::nullopt);
    // The first pass waits for 3 handled answers in all, the second for 6.
    AwaitAnswers(before + 3);
  }
  EXPECT_THAT(events, IsEmpty());
}

// RequestOffer raises one event per entry, unlike the game-wide request. An entry without
// variables still makes an offer, and an entry with an error fails on its own without stopping the
// others.
TEST_F(ULMServiceTest, OffersCarryTheVariantsVariablesOnePerEntry) {
  Load();
  const json variables = {{"id", "offer-1"},
                          {"bundle_id", "bundle"},
                          {"name", "Spring pack"},
                          {"description", "desc"},
                          {"price", 499},
                          {"savings", 0.25},
                          {"duration", 3600},
                          {"items", "coins:100"},
                          {"image_link", "img"},
                          {"icon_image_link", "icon"},
                          {"background_layer_image_link", "bg"},
                          {"currency", "USD"},
                          {"offer_type", "bundle"},
                          {"is_one_time", true},
                          {"data", "d"},
                          {"pricePayload", "pp"}};
  gateway.Succeed(Answer({Entry("spring_offer", "B", variables), Entry("bare", "A"), Entry("gone", "", nullptr, Error("E"))}));
  offers->RequestOffer("req-1", json::object(), std::nullopt);
  AwaitAnswers();
  EXPECT_THAT(events, ElementsAre("offers req-1 spring_offer", "offers req-1 bare", "offer fail req-1 E"));
  // Fatal, because the lines below index into `received`.
  ASSERT_EQ(received.size(), 2U);
  const Data::CRMOffer offer = received[0].Offers->at(0);  // a copy keeps every property
  EXPECT_EQ(offer.Id, "offer-1");
  EXPECT_EQ(offer.OfferType, "bundle");
  EXPECT_EQ(offer.BundleId, "bundle");
  EXPECT_EQ(offer.Name, "Spring pack");
  EXPECT_TRUE(offer.IsOneTime);
  EXPECT_EQ(offer.Duration.TotalSeconds(), 3600);
  EXPECT_EQ(offer.OfferedItems, "coins:100");
  EXPECT_EQ(offer.Price, 499);
  EXPECT_FLOAT_EQ(offer.Savings, 0.25F);
  EXPECT_EQ(offer.Description, "desc");
  EXPECT_EQ(offer.ImageLink, "img");
  EXPECT_EQ(offer.BackgroundLayerImageLink, "bg");
  EXPECT_EQ(offer.IconImageLink, "icon");
  EXPECT_EQ(offer.Currency, "USD");
  EXPECT_EQ(offer.Data, "d");
  EXPECT_EQ(offer.PricePayload, "pp");
  // Without variables only the experiment's name is filled in, from the entry itself; the id stays
  // none and the price 0.
  const Data::CRMOffer& bare = received[1].Offers->at(0);
  EXPECT_EQ(bare.ExperimentId, "bare");
  EXPECT_FALSE(bare.Id);
  EXPECT_EQ(bare.Price, 0);
}

// With "spring" as the text to match, winter_offer is left out and the unnamed entry is kept,
// which explains the blank at the end of the first expected line. When no matching entry has a
// variant, one failure is raised with the last matching error, E2 rather than E1. "Spring_b" has a
// variant but does not match, so the comparison respects case.
TEST_F(ULMServiceTest, GameWideOffersGatherTheMatchingExperimentsInOneEvent) {
  struct Case {
    const char* name;
    std::vector<json> entries;
    const char* event;
  };
  const std::vector<Case> cases = {
      {"matching and unnamed",
       {Entry("spring_offer_a", "A"), Entry("winter_offer", "B"), Entry("", "C")},
       "offers req-1 spring_offer_a "},
      {"all errors", {Entry("spring_a", "", nullptr, Error("E1")), Entry("spring_b", "", nullptr, Error("E2")),
                      Entry("winter", "B")}, "offer fail req-1 E2"},
      {"no variants", {Entry("spring_a", ""), Entry("Spring_b", "B")}, "offer fail req-1 -"},
  };
  Load();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    events.clear();
    // The services are loaded once for all cases, so `before` is also the index of this case's
    // request.
    const std::size_t before = gateway.Requests().size();
    gateway.Succeed(Answer(test.entries));
    offers->RequestGameWideOffer("req-1", "spring", json::object(), std::nullopt);
    AwaitAnswers(before + 1);
    EXPECT_THAT(events, ElementsAre(test.event));
    EXPECT_EQ(json::parse(gateway.Requests().at(before).body)["includeGamewideExperiments"], true);
  }
}

TEST_F(ULMServiceTest, TheSdkAdapterServesTheServicesWhenSwitchedOn) {
  Core::Context::GetInstance().CreateContext("QalviULM");
  // Put before Load(), so the services find the switch whenever they read it.
  Core::Context::GetInstance().PutData("QalviULM", "UseQdkAdapter", sys::Object(true), true);
  Load();
  ServiceLocator::Instance().GetService<ICRMService>()->SetUserAttributesEnabled(false);
  assignments->RequestAssignment("req-1", {{"level", 12}}, std::vector<json>{{{"experiment", "spring_offer"}}});
  // The request reaches the SDK only after some frames, and it must be there before it can be
  // answered below.
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !qdk->ulm->requests.empty(); }));
  // The experiment arrives as a bare name taken out of its JSON object, and the number 12 as the
  // text "12".
  EXPECT_THAT(qdk->ulm->requests[0].experiments, ElementsAre("spring_offer"));
  EXPECT_EQ(*qdk->ulm->requests[0].attributes->Find("level"), "12");
  ULM::ULMAssignments table;
  table.emplace("spring_offer", QdkImpl::Testing::Assigned("spring_offer", "B", {{"id", "offer-1"}}));
  qdk->ulm->Answer(ULM::AssignmentsResult(std::move(table)));
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return !events.empty(); }));
  // The variables hold an id but no "data", hence the "-" at the end.
  EXPECT_THAT(events, ElementsAre("success req-1 B offer-1 -"));
  EXPECT_TRUE(gateway.Requests().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CRM::QalviULM
