/*
 * Drives the VIP service through its public calls against a scripted event tracker and a gateway
 * fake, and checks which requests leave and which callback answers. The fixture registers the
 * tracker and the service but leaves messaging to be loaded by the start-up, so e-mail, consent
 * and opt-out requests pass through the real messaging service to the fake. The plain tests at the
 * end cover the internal object without links, the profile builder's validation and the
 * availability texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Common/Pavix/Validation.h"
#include "Source/Framework/Services/QApi/Testing/GatewayClientTest.h"
#include "Source/Framework/Services/QMessaging/QMessagingService.h"
#include "Source/Framework/Services/QTrack/Associations/QLogEncryptAssociatePhoneNumber.h"
#include "Source/Framework/Services/QTrack/Events/QEventDemographicPlayer.h"
#include "Source/Framework/Services/QTrack/Testing/ScriptedQTrackService.h"
#include "Source/Framework/Services/QVip/QVipService.h"

namespace TovelGames::Framework::Services::QVip {
namespace {

using nlohmann::json;
using QApi::Testing::GatewayFake;
using stavo::testing::HttpAnswer;

// A refusal that arrives as HTTP 200: the status code in the body, not the HTTP status, marks it
// as failed.
const HttpAnswer kRejected{200, {}, R"({"status_code":1,"error_data":{"code":7,"category":"c","msg":"m"}})", {}};

// Sets neither e-mail nor phone number; the tests add the contacts, which decide the steps the
// chain takes.
QVipProfile::Builder Profile() {
  QVipProfile::Builder builder;
  builder.SetName("Ann", "Lee").SetState("BY").SetCountry("DE").SetSurfaceName("club");
  return builder;
}

// The messaging service is not registered: starting the VIP service loads it over the gateway fake.
class QVipServiceTest : public QApi::Testing::GatewayClientTest {
 protected:
  void AddServicesUnderTest(Core::ServiceBatch& batch) override {
    batch.Add<QTrack::IQTrackService>(tracker).Add<IQVipService>(vip);
  }

  std::shared_ptr<QTrack::Testing::ScriptedQTrackService> tracker =
      std::make_shared<QTrack::Testing::ScriptedQTrackService>();
  std::shared_ptr<QVipService> vip = std::make_shared<QVipService>();
};

TEST_F(QVipServiceTest, ChainSendsEachStepOnTheSuccessOfTheOneBefore) {
  struct Case {
    const char* name;
    QVipProfile profile;
    bool eventSucceeds;
    bool associationSucceeds;
    bool emailAccepted;
    // From here on the fields are expectations: how many associations and e-mails are sent, the
    // association's Kingdom, and whether success or failure is reported.
    std::size_t associations;
    std::optional<std::string> kingdom;
    std::size_t emails;
    bool success;
  };
  // Reading one row: in "failed association" the event and one association go out, no e-mail
  // follows, and the failure callback runs once.
  const Case cases[] = {
      {"e-mail only", Profile().SetEmail("ann@x").Build(), true, true, true, 0, std::nullopt, 1, true},
      {"phone only", Profile().SetEmail("").SetPhoneNumber("+49301").Build(), true, true, true, 1, "morning", 0, true},
      {"phone and e-mail, evening",
       Profile().SetEmail("ann@x").SetPhoneNumber("+49301").SetAvailability(QVipAvailability::Evening).Build(), true,
       true, true, 1, "evening", 1, true},
      {"failed event", Profile().SetEmail("ann@x").SetPhoneNumber("+49301").Build(), false, true, true, 0,
       std::nullopt, 0, false},
      {"failed association", Profile().SetEmail("ann@x").SetPhoneNumber("+49301").Build(), true, false, true, 1,
       "morning", 0, false},
      {"refused e-mail", Profile().SetEmail("ann@x").Build(), true, true, false, 0, std::nullopt, 1, false},
  };
  for (const Case& c : cases) {
    // The tracker lives through all cases, so its records are cleared, while the gateway's
    // requests accumulate and are counted as a difference from emailsBefore.
    tracker->events.clear();
    tracker->associations.clear();
    tracker->eventsSucceed = c.eventSucceeds;
    tracker->associationsSucceed = c.associationSucceeds;
    gateway.AnswerEmail(c.emailAccepted ? GatewayFake::Success(json::object()) : kRejected);
    const std::size_t emailsBefore = gateway.RequestsTo(gateway.EmailPath()).size();
    int successes = 0;
    int failures = 0;
    vip->SendData(c.profile, [&] { ++successes; }, [&] { ++failures; });
    // Waits for the first callback of either kind; the exact counts below would also show a second
    // one.
    StepUntilThenSettle([&] { return successes + failures >= 1; });
    EXPECT_EQ(successes, c.success ? 1 : 0) << c.name;
    EXPECT_EQ(failures, c.success ? 0 : 1) << c.name;

    // The event is recorded in every case, also in the one where the tracker reports failure.
    ASSERT_EQ(tracker->events.size(), 1U) << c.name;
    const auto event = std::dynamic_pointer_cast<QTrack::QEventDemographicPlayer>(tracker->events[0]);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->FirstName, "Ann");
    EXPECT_EQ(event->State, "BY");
    EXPECT_EQ(event->SurfaceName, "club");
    EXPECT_TRUE(event->IsInternal);
    ASSERT_EQ(tracker->associations.size(), c.associations) << c.name;
    if (c.associations == 1) {
      const auto phone = std::dynamic_pointer_cast<QTrack::QLogEncryptAssociatePhoneNumber>(tracker->associations[0]);
      ASSERT_NE(phone, nullptr);
      EXPECT_EQ(phone->Value, "+49301");
      // Profiles built without an availability give "morning" here; the evening row shows that a
      // set value is passed on.
      EXPECT_EQ(phone->Kingdom, c.kingdom) << c.name;
    }
    const auto emails = gateway.RequestsTo(gateway.EmailPath());
    ASSERT_EQ(emails.size() - emailsBefore, c.emails) << c.name;
    if (c.emails == 1) {
      EXPECT_EQ(json::parse(emails.back().body)["email"], "ann@x");
    }
  }
}

TEST_F(QVipServiceTest, EventThatDoesNotValidateIsRaisedBeforeAnythingIsSent) {
  // Valid as a profile (a phone number is enough) but the event needs the e-mail member.
  const QVipProfile noEmail = Profile().SetPhoneNumber("+49301").Build();
  // The profile itself must pass, so that the error below can only come from building the event.
  ASSERT_TRUE(noEmail.Validate());
  bool called = false;
  try {
    vip->SendData(noEmail, [&] { called = true; }, [&] { called = true; });
    ADD_FAILURE() << "no error";
  } catch (const Common::ValidationException& e) {
    EXPECT_EQ(e.FieldName(), "Email");
  }
  // The task form carries the same exception in the faulted task instead of throwing it.
  auto task = vip->SendDataAsync(noEmail);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(task.FirstException()), Common::ValidationException);
  // A few frames let a late callback or request show itself before the checks that nothing
  // happened.
  Host().RunFrames(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(tracker->events.empty());
  EXPECT_TRUE(gateway.Server().Requests().empty());
}

TEST_F(QVipServiceTest, ConsentAndOptOutsPassThroughMessaging) {
  // An opt-out answer without data is still a success.
  gateway.AnswerOptOuts(GatewayFake::Success(nullptr));
  gateway.AnswerConsent(GatewayFake::Success({{"ask_consent", true}, {"ask_double_consent", true}}));
  // Both requests are started before either is awaited, and the wait ends when both are complete.
  auto optOuts = vip->SendOptOutsAsync(true);
  auto consent = vip->GetConsentAsync("ann@x");
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return optOuts.IsCompleted() && consent.IsCompleted(); }));
  EXPECT_TRUE(optOuts.Result());
  ASSERT_TRUE(consent.Result());
  EXPECT_TRUE(consent.Result()->AskDoubleConsent);

  gateway.AnswerOptOuts(kRejected);
  gateway.AnswerConsent(kRejected);
  // A refusal is a normal result rather than a fault: false for the opt-out and an empty optional
  // for the consent.
  optOuts = vip->SendOptOutsAsync(false);
  consent = vip->GetConsentAsync("ann@x");
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return optOuts.IsCompleted() && consent.IsCompleted(); }));
  EXPECT_FALSE(optOuts.Result());
  EXPECT_FALSE(consent.Result());

  const auto sent = gateway.RequestsTo(gateway.OptOutsPath());
  ASSERT_EQ(sent.size(), 2U);
  // An optOut of true is written as the number 1, not as a JSON boolean.
  EXPECT_EQ(sent[0].body, R"({"apps":[{"app_id":"qapp","opt_out":1}]})");
  EXPECT_EQ(json::parse(gateway.RequestsTo(gateway.ConsentPath()).at(0).body), json({{"email", "ann@x"}}));
  // Loaded on demand by the start-up.
  EXPECT_NE(std::dynamic_pointer_cast<QMessaging::QMessagingService>(
                Core::ServiceLocator::Instance().GetService<QMessaging::IQMessagingService>()),
            nullptr);
}

TEST(QVipServiceInternalTest, WithoutAnalyticsOrLinksEveryCallIsRefused) {
  // The object lives on the stack, which works only because the link check throws before
  // shared_from_this() is reached. The null callbacks below are never called for the same reason.
  QVipServiceInternal internal;
  try {
    internal.Initialize();
    ADD_FAILURE() << "no error";
  } catch (const Core::TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400004);
    EXPECT_NE(std::string(e.what()).find("QVipServiceInternal"), std::string::npos) << e.what();
  }
  EXPECT_THROW(internal.SendOptOuts(true, nullptr, nullptr), Core::TVException);
  // The task forms do not throw; the same refusal is stored in the task.
  EXPECT_TRUE(internal.SendDataAsync(Profile().SetEmail("ann@x").Build()).IsFaulted());
  EXPECT_TRUE(internal.GetConsentAsync("ann@x").IsFaulted());
}

TEST(QVipProfileTest, ValidationAndTheBuildersMessage) {
  struct Case {
    QVipProfile::Builder builder;
    bool valid;
  };
  QVipProfile::Builder bare;
  // One non-empty contact is enough, but two empty ones fail. An empty country or a missing
  // surface name fails too, while the last row builds with neither name nor state.
  const Case cases[] = {
      {Profile().SetEmail("e"), true},
      {Profile().SetPhoneNumber("1"), true},
      {Profile().SetEmail("").SetPhoneNumber(""), false},
      {Profile().SetEmail("e").SetCountry(""), false},
      {Profile().SetEmail("e").SetSurfaceName(std::nullopt), false},
      {bare.SetCountry("DE").SetSurfaceName("s").SetEmail("e"), true},
  };
  for (const Case& c : cases) {
    if (c.valid) {
      EXPECT_TRUE(c.builder.Build().Validate());
      continue;
    }
    try {
      // Build() itself throws, so no invalid profile is returned, and the message is the same in
      // each failing row.
      c.builder.Build();
      ADD_FAILURE() << "built an invalid profile";
    } catch (const sys::Exception& e) {
      EXPECT_STREQ(e.what(),
                   "Please provide all mandatory data: FirstName, LastName, Country, Email, PhoneNumber, "
                   "Availability, SurfaceName.");
    }
  }
}

TEST(QVipAvailabilityTest, ValuesNameTheirMemberInLowerCase) {
  EXPECT_EQ(QVipAvailabilityExtensions::ToStringValue(QVipAvailability::Morning), "morning");
  EXPECT_EQ(QVipAvailabilityExtensions::ToStringValue(QVipAvailability::Afternoon), "afternoon");
  EXPECT_EQ(QVipAvailabilityExtensions::ToStringValue(QVipAvailability::Evening), "evening");
  EXPECT_EQ(QVipAvailabilityExtensions::ToStringValue(QVipAvailability::Anytime), "anytime");
  // A value outside the named members gives nullopt rather than some default text.
  EXPECT_EQ(QVipAvailabilityExtensions::ToStringValue(static_cast<QVipAvailability>(4)), std::nullopt);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QVip
