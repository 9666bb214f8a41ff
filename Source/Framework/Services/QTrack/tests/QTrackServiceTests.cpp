/*
 * Drives the event tracker through a started service against a local HTTP server, and checks the
 * JSON that arrives there as well as the outcome that comes back. Outcome counts the callbacks,
 * and Await steps the host until one has run, then lets things settle so that a second answer
 * would show up. The last three tests do without the gateway: they cover an unstarted tracker, the
 * event's channel and the fields that validation refuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Services/Common/Pavix/Validation.h"
#include "Source/Framework/Services/QApi/Testing/GatewayClientTest.h"
#include "Source/Framework/Services/QTrack/Associations/QLogEncryptAssociatePhoneNumber.h"
#include "Source/Framework/Services/QTrack/Events/QEventDemographicPlayer.h"
#include "Source/Framework/Services/QTrack/QTrackService.h"

namespace TovelGames::Framework::Services::QTrack {
namespace {

using Core::ServiceBatch;
using stavo::testing::HttpAnswer;

// Builds a valid event in which only the state varies. IsInternal is left at the builder's default
// of true, which is why the channel asserted below ends in "internal".
std::shared_ptr<QEvent> Demographics(std::optional<std::string> state) {
  return QEventDemographicPlayer::Builder()
      .SetName("Ann", "Lee")
      .SetEmail("ann@x")
      .SetCountry("DE")
      .SetState(std::move(state))
      .SetSurfaceName("shop")
      .Build();
}

// Counts how often each callback runs. The callbacks keep a raw pointer to this object, so it must
// stay in place and outlive the call that holds them.
struct Outcome {
  int successes = 0;
  int failures = 0;
  IQTrackService::Callback OnSuccess() {
    return [this] { ++successes; };
  }
  IQTrackService::Callback OnFail() {
    return [this] { ++failures; };
  }
  int Count() const { return successes + failures; }
};

class QTrackServiceTest : public QApi::Testing::GatewayClientTest {
 protected:
  void AddServicesUnderTest(ServiceBatch& batch) override { batch.Add<IQTrackService>(tracker); }

  void Await(const Outcome& outcome) {
    // Settling afterwards matters: stopping at the first callback would miss a call that answers
    // twice.
    StepUntilThenSettle([&] { return outcome.Count() >= 1; });
    EXPECT_EQ(outcome.Count(), 1);
  }

  stavo::testing::LocalHttpServer& server = gateway.Server();
  std::shared_ptr<QTrackService> tracker = std::make_shared<QTrackService>();
};

TEST_F(QTrackServiceTest, EventsOfOneCallGoOutAsOneNumberedBatch) {
  server.Answer("/track/events", HttpAnswer{200, {}, R"({"batches":1})", {}});
  Outcome outcome;
  // No state and an empty state are different things: the first record must leave the field out,
  // the second must carry an empty string.
  tracker->TrackEvents({Demographics(std::nullopt), Demographics("")}, outcome.OnSuccess(), outcome.OnFail());
  Await(outcome);
  EXPECT_EQ(outcome.successes, 1);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1U);
  ASSERT_NE(requests[0].Header("Authorization"), nullptr);
  EXPECT_EQ(*requests[0].Header("Authorization"), "JWT.q-secret");
  const auto body = nlohmann::json::parse(requests[0].body);
  EXPECT_EQ(body["playerId"], "Q");
  EXPECT_EQ(body["clientId"], "3");
  ASSERT_EQ(body["batches"].size(), 1U);
  EXPECT_EQ(body["batches"][0]["batchUuid"].get<std::string>().size(), 36U);
  const auto& records = body["batches"][0]["records"];
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0]["qtrackEvent"], "demographic.player_demographics.1.0.0");
  EXPECT_EQ(records[0]["index"], 1);
  EXPECT_EQ(records[1]["index"], 2);
  EXPECT_EQ(records[0]["clientDeviceTs"], records[1]["clientDeviceTs"]);
  // The app id "qapp", the surface "shop" and the default audience, joined by underscores.
  EXPECT_EQ(records[0]["channel"], "qapp_shop_internal");
  EXPECT_FALSE(records[0].contains("state"));
  EXPECT_EQ(records[1]["state"], "");
}

TEST_F(QTrackServiceTest, SeparateCallsGetTheirOwnBatches) {
  server.Answer("/track/events", HttpAnswer{200, {}, R"({"batches":1})", {}});
  // Both calls are started before either is awaited, so they may overlap; each must still get its
  // own batch id and start numbering at 1 again.
  auto first = tracker->TrackEventAsync(Demographics("BE"));
  auto second = tracker->TrackEventAsync(Demographics("BE"));
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return first.IsCompleted() && second.IsCompleted(); }));
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2U);
  const auto a = nlohmann::json::parse(requests[0].body)["batches"][0];
  const auto b = nlohmann::json::parse(requests[1].body)["batches"][0];
  EXPECT_NE(a["batchUuid"], b["batchUuid"]);
  EXPECT_EQ(a["records"][0]["index"], 1);
  EXPECT_EQ(b["records"][0]["index"], 1);
}

TEST_F(QTrackServiceTest, QidThatCannotBeFetchedFailsOnceAndSendsNothing) {
  qid->qid.reset();
  Outcome outcome;
  tracker->TrackEvent(Demographics(std::nullopt), outcome.OnSuccess(), outcome.OnFail());
  // No frame has been stepped since the call, so the failure has to arrive inside it.
  EXPECT_EQ(outcome.failures, 1);
  auto task = tracker->TrackLogEncryptAssociateAsync(std::make_shared<QLogEncryptAssociatePhoneNumber>("+49", "DE"));
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
  EXPECT_FALSE(task.Result());
  // The extra frames give a late second callback or a stray request time to appear.
  Host().RunFrames(3);
  EXPECT_EQ(outcome.Count(), 1);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(QTrackServiceTest, PhoneNumberAssociationSucceedsOnlyOnATrueAnswer) {
  struct Case {
    const char* answer;
    bool success;
  };
  // The text of the answer decides, not its status, which is 200 in each case. Letter case and
  // surrounding white space do not matter, while an empty body and a JSON object count as
  // failures.
  for (const Case c : {Case{"true", true}, Case{" TRUE \n", true}, Case{"True", true}, Case{"false", false},
                       Case{"{}", false}, Case{"", false}}) {
    server.Answer("/track/logEncryptAssociate", HttpAnswer{200, {}, c.answer, {}});
    // Made anew for each case, so that Await's count of exactly one holds; it must not go out of
    // scope before the callback has run.
    Outcome outcome;
    tracker->TrackLogEncryptAssociate(std::make_shared<QLogEncryptAssociatePhoneNumber>("+4930123", "DE"),
                                      outcome.OnSuccess(), outcome.OnFail());
    Await(outcome);
    EXPECT_EQ(outcome.successes, c.success ? 1 : 0) << '"' << c.answer << '"';
  }

  // The cases all send the same association, so the first request stands for the rest.
  const auto body = nlohmann::json::parse(server.Requests().at(0).body);
  EXPECT_EQ(body["encryptFields"], nlohmann::json::array({"value"}));
  EXPECT_EQ(body["key"], "encrypted_phone_number");
  EXPECT_EQ(body["clientId"], "3");
  EXPECT_TRUE(body["clientDeviceTs"].is_number_integer());
  EXPECT_EQ(body["value"], "+4930123");
  EXPECT_EQ(body["kingdom"], "DE");
}

TEST(QTrackServiceUnstartedTest, CallsFaultWithTheMissingLinkInsteadOfSending) {
  // Start is never called, so validating the links throws inside the task forms, and both tasks
  // are already faulted on return, with no host to step.
  QTrackService tracker;
  auto event = tracker.TrackEventAsync(Demographics(std::nullopt));
  auto association =
      tracker.TrackLogEncryptAssociateAsync(std::make_shared<QLogEncryptAssociatePhoneNumber>("+49", "DE"));
  for (auto* task : {&event, &association}) {
    ASSERT_TRUE(task->IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task->FirstException()), Core::TVException);
  }
}

TEST(QEventDemographicPlayerTest, ChannelNamesAppSurfaceAndAudience) {
  struct Case {
    std::optional<std::string> appId;
    bool isInternal;
    const char* channel;
  };
  // A missing app id keeps its place as empty text, hence the leading underscore in the third
  // case. The empty names and e-mail pass as well, since they only have to be present.
  for (const Case& c : {Case{"a", true, "a_shop_internal"}, Case{"a", false, "a_shop_external"},
                        Case{std::nullopt, true, "_shop_internal"}}) {
    auto event = QEventDemographicPlayer::Builder()
                     .SetName("", "")
                     .SetEmail("")
                     .SetCountry("DE")
                     .SetSurfaceName("shop")
                     .SetIsInternal(c.isInternal)
                     .Build();
    const auto record = std::dynamic_pointer_cast<const QApi::QLogEventBatchRecordDemographicPlayer>(
        event->BuildBatch(c.appId, "de_DE", 7, 1));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Channel, c.channel);
  }
}

TEST(QEventDemographicPlayerTest, BuildAndPhoneNumberNameTheFieldTheyRefuse) {
  // Runs the given code and returns the field named by the ValidationException; an empty result
  // means that no such exception was thrown.
  const auto refusedField = [](const auto& build) -> std::string {
    try {
      build();
    } catch (const Common::ValidationException& e) {
      return e.FieldName();
    }
    return "";
  };
  EXPECT_EQ(refusedField([] {
              QEventDemographicPlayer::Builder builder;
              builder.SetName("A", "B").SetEmail("e").SetSurfaceName("s").SetCountry("").Build();
            }),
            "Country");
  EXPECT_EQ(refusedField([] {
              QEventDemographicPlayer::Builder().SetName("A", "B").SetEmail("e").SetCountry("DE").Build();
            }),
            "SurfaceName");
  // E-mail, country and surface name are missing too, so this also pins that the first name is
  // checked before them.
  EXPECT_EQ(refusedField([] { QEventDemographicPlayer::Builder().SetName(std::nullopt, "B").Build(); }), "FirstName");
  EXPECT_EQ(refusedField([] { QLogEncryptAssociatePhoneNumber("", "DE"); }), "PhoneNumber");

  QEventDemographicPlayer::Builder builder;
  builder.SetName("", "").SetEmail("").SetCountry("DE").SetSurfaceName("s");
  const auto event = builder.Build();
  // The builder hands out the event it goes on editing, so this setter already changes the one
  // built above. The second Build validates it again and answers the same pointer.
  builder.SetCountry("FR");
  EXPECT_EQ(builder.Build(), event);
  EXPECT_EQ(std::static_pointer_cast<QEventDemographicPlayer>(event)->Country, "FR");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QTrack
