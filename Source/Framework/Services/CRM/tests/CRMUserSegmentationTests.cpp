/*
 * Runs the user segmentation service against a fake back end and checks how each kind of answer
 * affects its cached segments and the analytics event. A test scripts the next answer on the fake,
 * calls Fetch() to drive the host until a callback has run, and then reads the cache through
 * GetUserSegments(). The cache lives on between fetches in one test, which is how the tests tell a
 * replaced, an emptied and an untouched cache apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/CRM/Testing/CRMBackEndFake.h"
#include "Source/Framework/Services/CRM/UserSegmentation/CRMUserSegmentationService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::CRM::UserSegmentation {
namespace {

using Core::ServiceLocator;
using Testing::CRMBackEndFake;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using json = nlohmann::ordered_json;

class CRMUserSegmentationTest : public stavo::testing::EngineTest {
 protected:
  // Clean() comes first so that no service or context data of an earlier test remains when the
  // settings and services are put in place. The destructor cleans again for whatever test follows.
  CRMUserSegmentationTest() {
    Clean();
    fake.PutSettings();
    ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
                                                .Add<Analytics::IAnalyticsService>(analytics)
                                                .Add<ICRMUserSegmentationService>(std::make_shared<CRMUserSegmentationService>()));
    service = ServiceLocator::Instance().GetService<ICRMUserSegmentationService>();
  }
  ~CRMUserSegmentationTest() override { Clean(); }
  static void Clean() {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }

  // One fetch until its callback ran: 1 for success, -1 for error.
  int Fetch() {
    int outcome = 0;
    int calls = 0;
    service->FetchUserSegments([&] { ++calls, outcome = 1; }, [&] { ++calls, outcome = -1; });
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return calls > 0; }));
    Host().RunFrames(2);
    EXPECT_EQ(calls, 1);
    return outcome;
  }

  CRMBackEndFake fake;
  std::shared_ptr<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  std::shared_ptr<ICRMUserSegmentationService> service;
};

// Gives the reported text only if the event carried exactly one parameter and it is named
// "segments". Missing parameters, an extra entry, another name or a null value all give nullopt,
// which then fails the comparison with the expected texts.
std::optional<std::string> SegmentsParameter(const std::optional<Analytics::AnalyticsStringMap>& parameters) {
  if (!parameters || parameters->Size() != 1) return std::nullopt;
  const auto* value = parameters->Find("segments");
  return value ? *value : std::nullopt;
}

TEST_F(CRMUserSegmentationTest, BeforeAnyFetchTheSegmentsAreAnEmptyCopy) {
  std::vector<std::string> segments = service->GetUserSegments();
  EXPECT_THAT(segments, IsEmpty());
  segments.push_back("changed");
  EXPECT_THAT(service->GetUserSegments(), IsEmpty());
}

TEST_F(CRMUserSegmentationTest, EachFetchWithSegmentsReplacesTheCacheAndReportsOneEvent) {
  std::vector<std::optional<std::string>> reported;
  // The expectation must stand before the first fetch. Even a NiceMock reports a call that matches
  // no expectation once the method has one, so an event of another name fails the test too.
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("segment"), _))
      .Times(2)
      .WillRepeatedly([&](std::string_view, const std::optional<Analytics::AnalyticsStringMap>& parameters) {
        reported.push_back(SegmentsParameter(parameters));
      });

  fake.Succeed(CRMBackEndFake::UserSegments, {{"userSegments", {"whale", "spring buyers"}}});
  EXPECT_EQ(Fetch(), 1);
  EXPECT_THAT(service->GetUserSegments(), ElementsAre("whale", "spring buyers"));
  fake.Succeed(CRMBackEndFake::UserSegments, {{"userSegments", {"lapsed"}}});
  EXPECT_EQ(Fetch(), 1);
  EXPECT_THAT(service->GetUserSegments(), ElementsAre("lapsed"));

  // All segments travel as the text of one JSON array, so the first fetch reports a single value
  // for its two segments.
  EXPECT_THAT(reported, ElementsAre(R"(["whale","spring buyers"])", R"(["lapsed"])"));
  const auto bodies = fake.BodiesTo(CRMBackEndFake::UserSegments);
  ASSERT_EQ(bodies.size(), 2U);
  EXPECT_EQ(bodies[0]["userId"], "u1");
  EXPECT_EQ(bodies[0]["sdkVersion"], "4.7.0");
}

TEST_F(CRMUserSegmentationTest, ASuccessWithoutSegmentsEmptiesTheCacheAndReportsNothing) {
  // The one event belongs to the first fetch, which fills the cache; the two fetches without
  // segments must add none.
  EXPECT_CALL(*analytics, TrackEvent(_, _)).Times(1);
  fake.Succeed(CRMBackEndFake::UserSegments, {{"userSegments", {"whale"}}});
  ASSERT_EQ(Fetch(), 1);
  // A missing key and an empty array count alike as "no segments", and both are successes.
  for (const json& answer : {json::object(), json{{"userSegments", json::array()}}}) {
    fake.Succeed(CRMBackEndFake::UserSegments, answer);
    EXPECT_EQ(Fetch(), 1);
    EXPECT_THAT(service->GetUserSegments(), IsEmpty());
  }
}

TEST_F(CRMUserSegmentationTest, AFailedFetchKeepsTheCacheAndReportsNothing) {
  EXPECT_CALL(*analytics, TrackEvent(_, _)).Times(1);
  fake.Succeed(CRMBackEndFake::UserSegments, {{"userSegments", {"whale"}}});
  ASSERT_EQ(Fetch(), 1);
  struct Case {
    const char* name;
    std::function<void()> script;
  };
  // Three ways to fail: the back end answers with an error, a well-formed answer is signed with a
  // different secret, and a status 200 answer promises 100 bytes but delivers one. The segment in
  // the wrongly signed answer must never reach the cache.
  const std::vector<Case> cases = {
      {"error answer", [&] { fake.Refuse(CRMBackEndFake::UserSegments, 1060001); }},
      {"signature mismatch",
       [&] { fake.Succeed(CRMBackEndFake::UserSegments, {{"userSegments", {"forged"}}}, "another secret"); }},
      {"transport failure", [&] { fake.Answer(CRMBackEndFake::UserSegments, {200, {{"Content-Length", "100"}}, "{", {}}); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    test.script();
    EXPECT_EQ(Fetch(), -1);
    EXPECT_THAT(service->GetUserSegments(), ElementsAre("whale"));
  }
}

TEST_F(CRMUserSegmentationTest, AFetchWithoutErrorCallbackThrowsAndOneWithoutSuccessCallbackFailsAtOnce) {
  try {
    // Without an error callback there is nowhere to report a failure, so the call throws to its
    // caller straight away.
    service->FetchUserSegments([] {}, nullptr);
    ADD_FAILURE() << "expected a TVException";
  } catch (const Core::TVException& exception) {
    EXPECT_EQ(exception.ErrorCode(), 60400001);
    EXPECT_THAT(exception.what(), ::testing::HasSubstr("[source:CRMUserSegmentationService]"));
  }
  int errors = 0;
  service->FetchUserSegments(nullptr, [&] { ++errors; });
  // Checked without stepping the host: the error callback has to run before FetchUserSegments
  // returns.
  EXPECT_EQ(errors, 1);
  // A request started by either call would get time to reach the fake here, so the empty list
  // covers both.
  Host().RunFrames(3);
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CRM::UserSegmentation
