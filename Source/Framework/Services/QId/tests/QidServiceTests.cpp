#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QId/QidService.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::QId {
namespace {

using Core::Network::Testing::NewRestAdapter;
using Core::ServiceBatch;
using User::Testing::FixedUserService;
using Core::ServiceLocator;
using stavo::testing::HttpAnswer;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Pair;

// Not a QApiService.
class OtherGateway : public Core::AbstractService, public QApi::IQApiService {
 public:
  void GetLocation(OnSuccess<QApi::QGetLocationResponse>, OnFail) override {}
  ResponseTask<QApi::QGetLocationResponse> GetLocationAsync() override { return {}; }
  void GetLocationInsistent(OnSuccess<QApi::QGetLocationResponse>, OnFail) override {}
  ResponseTask<QApi::QGetLocationResponse> GetLocationInsistentAsync() override { return {}; }
};

class QidServiceTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServiceLocator::Instance().Destroy();
    Core::Context::GetInstance().CreateContext("ctx/pavix");
    Core::Context::GetInstance().PutData("ctx/pavix", "QApiBaseUrl", sys::Object(server.Url("")));
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<FixedUserService>()));
  }
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  std::shared_ptr<QidService> Start(std::shared_ptr<QApi::IQApiService> gateway = nullptr) {
    if (!gateway) {
      gateway = std::make_shared<QApi::QApiService>(NewRestAdapter());
    }
    auto service = std::make_shared<QidService>();
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<QApi::IQApiService>(gateway).Add<IQidService>(service));
    return service;
  }

  struct Outcomes {
    std::vector<std::string> qids;
    int errors = 0;
    IQidService::SuccessCallback OnSuccess() {
      return [this](const std::string& qid) { qids.push_back(qid); };
    }
    IQidService::ErrorCallback OnError() {
      return [this] { ++errors; };
    }
    std::size_t Count() const { return qids.size() + static_cast<std::size_t>(errors); }
  };
  void Await(const Outcomes& outcomes, std::size_t count) {
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return outcomes.Count() >= count; }));
    Host().RunFrames(3);
    EXPECT_EQ(outcomes.Count(), count);
  }

  stavo::testing::LocalHttpServer server;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
};

TEST_F(QidServiceTest, FirstRunMapsOnceForConcurrentCallersStoresTheQidAndReportsTheLink) {
  server.Answer("/qids/map", HttpAnswer{200, {}, R"({"u1":{"50":"u1","18":"4242"}})", {}});
  auto service = Start();
  auto analytics = std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  std::vector<std::pair<std::string, std::optional<std::string>>> tracked;
  EXPECT_CALL(*analytics, TrackEvent(std::string_view("link_id"), _))
      .WillOnce([&](std::string_view, const std::optional<Analytics::AnalyticsStringMap>& data) {
        tracked = Analytics::Testing::EntriesOf(data);
      });

  Outcomes outcomes;
  service->Get(outcomes.OnSuccess(), outcomes.OnError());
  service->Get(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 2);
  EXPECT_THAT(outcomes.qids, ElementsAre("4242", "4242"));
  EXPECT_EQ(persistence->GetString("qalvi_qid", std::nullopt), "4242");

  // The report waits for analytics to start.
  EXPECT_TRUE(tracked.empty());
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<Analytics::IAnalyticsService>(analytics));
  EXPECT_THAT(tracked, ElementsAre(Pair("type", "qalvi_qid"), Pair("linked_id", "4242")));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(nlohmann::json::parse(requests[0].body), nlohmann::json({{"fromNetwork", 50}, {"uids", {"u1"}}}));

  auto again = service->GetAsync();
  ASSERT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(again.Result(), "4242");
  EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(QidServiceTest, StoredQidIsGivenBeforeGetReturns) {
  persistence->SetString("qalvi_qid", "777", true);
  auto service = Start();
  Outcomes outcomes;
  service->Get(outcomes.OnSuccess(), outcomes.OnError());
  EXPECT_THAT(outcomes.qids, ElementsAre("777"));
  EXPECT_TRUE(server.Requests().empty());
}

// A stored value is pasted into request paths as a fresh one is: one that is no player id is mapped again.
class StoredQidTest : public QidServiceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoredQidTest, AStoredValueThatIsNoPlayerIdIsFetchedAgainAndReplaced) {
  server.Answer("/qids/map", HttpAnswer{200, {}, R"({"u1":{"50":"u1","18":"4242"}})", {}});
  persistence->SetString("qalvi_qid", GetParam(), true);
  auto service = Start();
  Outcomes outcomes;
  service->Get(outcomes.OnSuccess(), outcomes.OnError());
  Await(outcomes, 1);
  EXPECT_THAT(outcomes.qids, ElementsAre("4242"));
  EXPECT_EQ(server.Requests().size(), 1U);
  EXPECT_EQ(persistence->GetString("qalvi_qid", std::nullopt), "4242");
  const auto task = service->GetAsync();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), "4242");
}

INSTANTIATE_TEST_SUITE_P(NoPlayerIds, StoredQidTest, ::testing::Values("stored", "", "0", "..", "4242/../admin"));

// A Qid is the decimal text of a player id above 0; anything else in its place is no mapping.
TEST_F(QidServiceTest, AnswersWithoutAUsableQalviEntryFailAndTheNextCallAsksAgain) {
  auto service = Start();
  const char* const answers[] = {R"({"other":{"18":"4242"}})", R"({"u1":{"50":"a"}})", R"({"u1":{}})",
                                 R"({"u1":"flat"})", R"({"u1":{"18":""}})", R"({"u1":{"18":"X"}})",
                                 R"({"u1":{"18":"0"}})", R"({"u1":{"18":"-4242"}})", R"({"u1":{"18":"+4242"}})",
                                 R"({"u1":{"18":" 4242"}})", R"({"u1":{"18":"4242/../admin"}})",
                                 R"({"u1":{"18":"9223372036854775808"}})"};
  std::size_t expectedRequests = 0;
  for (const char* answer : answers) {
    server.Answer("/qids/map", HttpAnswer{200, {}, answer, {}});
    Outcomes outcomes;
    service->Get(outcomes.OnSuccess(), outcomes.OnError());
    Await(outcomes, 1);
    EXPECT_EQ(outcomes.errors, 1) << answer;
    EXPECT_EQ(server.Requests().size(), ++expectedRequests);
  }
  EXPECT_FALSE(persistence->HasKey("qalvi_qid"));
}

TEST_F(QidServiceTest, TaskFormCompletesWithNoneWhenTheGatewayFails) {
  server.Answer("/qids/map", HttpAnswer{500, {}, "", {}});
  auto service = Start();
  auto task = service->GetAsync();
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), std::nullopt);
}

TEST_F(QidServiceTest, AnswerArrivingAfterTheServiceIsGoneIsStillKept) {
  server.Answer("/qids/map", HttpAnswer{200, {}, R"({"u1":{"18":"4242"}})", {}});
  {
    auto service = Start();
    service->Get(nullptr, nullptr);
    ServiceLocator::Instance().Destroy();
  }
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return persistence->HasKey("qalvi_qid"); }));
  EXPECT_EQ(persistence->GetString("qalvi_qid", std::nullopt), "4242");
}

TEST_F(QidServiceTest, GatewayOfAnotherKindStopsTheStart) {
  // The container logs the start's TVException and leaves the service out.
  Start(std::make_shared<OtherGateway>());
  EXPECT_FALSE(ServiceLocator::Instance().IsServiceStarted(&typeid(IQidService)));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::QId
