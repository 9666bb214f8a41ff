#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/Time/Stamp/TDateTime.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Common/Service/Internal/QApiServiceInternalAbstract.h"
#include "Source/Framework/Services/Common/Testing/BackEndTestContext.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::Common::Service {
namespace {

using Core::Network::Testing::NewRestAdapter;
using Core::ServiceBatch;
using User::Testing::FixedUserService;
using Core::ServiceLocator;

// Answers at once: the Qid, or a failure when it has none.
class ScriptedQidService : public Core::AbstractService, public QId::IQidService {
 public:
  std::optional<std::string> qid;
  int calls = 0;
  void Get(SuccessCallback onSuccess, ErrorCallback onError) override {
    ++calls;
    if (qid) onSuccess(*qid);
    else onError();
  }
  sys::Task<std::optional<std::string>> GetAsync() override { return sys::Task<>::FromResult(qid); }
};

class TrackingInternal : public QApiServiceInternalAbstract {};

class RequirementsQueueTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServiceLocator::Instance().Destroy();
    Common::Testing::PutBackEndTestContext(server.Url(""));
    auto gateway = std::make_shared<QApi::QApiService>(NewRestAdapter());
    ServiceLocator::Instance().LoadServices(ServiceBatch()
                                                .Add<Persistence::IPersistencyService>(persistence)
                                                .Add<User::IUserService>(std::make_shared<FixedUserService>())
                                                .Add<QApi::IQApiService>(gateway)
                                                .Add<QId::IQidService>(qid)
                                                .Add<PavixProxy::IPavixProxyService>(proxy)
                                                .Add<Analytics::IAnalyticsService>(analytics));
    internal.SetAnalyticsService(analytics);
    internal.SetQidService(qid);
    internal.SetProxyService(proxy);
    internal.SetQApiService(gateway);
    internal.SetPersistencyService(persistence);
    internal.SetContext(&Core::Context::GetInstance());
  }
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  stavo::testing::LocalHttpServer server;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<Core::Crypto::TokenRecordProtection> protection =
      std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath());
  std::shared_ptr<PavixProxy::PavixProxyService> proxy =
      std::make_shared<PavixProxy::PavixProxyService>(protection, nullptr, NewRestAdapter());
  std::shared_ptr<ScriptedQidService> qid = std::make_shared<ScriptedQidService>();
  std::shared_ptr<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  TrackingInternal internal;
};

TEST_F(RequirementsQueueTest, HeldPiecesCompleteInsideTheCall) {
  const QJwtToken held("q-secret", Core::Time::TDateTime::UtcNow());
  persistence->SetString("QJWT_TOKEN_KEY_generic", protection->Protect(held.ToJson().value()), true);
  qid->qid = "Q";
  internal.Validate();

  std::optional<std::string> completed;
  internal.PreloadRequirements(
      [&](RequirementsData& data) {
        EXPECT_TRUE(internal.PreRequirementsCheck(data, nullptr));
        EXPECT_EQ(data.QAppId, "qapp");
        EXPECT_EQ(data.Qid, "Q");
        ASSERT_NE(data.QJwtToken, nullptr);
        EXPECT_EQ(data.QJwtToken->TokenString, "q-secret");
        EXPECT_EQ(data.TJwtToken, nullptr);
        completed = data.ToString();
      },
      RequirementsOptions::Default);
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->find("q-secret"), std::string::npos);
  EXPECT_NE(completed->find("QJwtToken=present"), std::string::npos);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RequirementsQueueTest, FailingQidStepEndsTheChainBeforeAnyToken) {
  int completions = 0;
  int failures = 0;
  internal.PreloadRequirements(
      [&](RequirementsData& data) {
        ++completions;
        EXPECT_EQ(data.ErrorMessage(), "Qid couldn't be fetched from QApi.");
        EXPECT_FALSE(internal.PreRequirementsCheck(data, [&] { ++failures; }));
      },
      RequirementsOptions::Default);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(failures, 1);
  Host().RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RequirementsQueueTest, AStepThatSucceedsWithoutItsPieceStopsTheCall) {
  const QJwtToken held("q-secret", Core::Time::TDateTime::UtcNow());
  persistence->SetString("QJWT_TOKEN_KEY_generic", protection->Protect(held.ToJson().value()), true);
  qid->qid = "";
  for (const RequirementsOptions options : {RequirementsOptions::Qid, RequirementsOptions::Default}) {
    SCOPED_TRACE(static_cast<int>(options));
    int completions = 0;
    int failures = 0;
    internal.PreloadRequirements(
        [&](RequirementsData& data) {
          ++completions;
          EXPECT_FALSE(data.IsReady(options));
          EXPECT_TRUE(data.ErrorMessage());
          EXPECT_FALSE(internal.PreRequirementsCheck(data, [&] { ++failures; }));
        },
        options);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(failures, 1);
  }
}

TEST_F(RequirementsQueueTest, QidAloneFetchesNoToken) {
  qid->qid = "Q";
  int completions = 0;
  internal.PreloadRequirements(
      [&](RequirementsData& data) {
        ++completions;
        EXPECT_EQ(data.Qid, "Q");
        EXPECT_FALSE(data.ErrorMessage());
      },
      RequirementsOptions::Qid);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(qid->calls, 1);
  Host().RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RequirementsQueueTest, MissingContextOrAnotherKindOfGatewayFailsValidation) {
  internal.SetContext(nullptr);
  EXPECT_THROW(internal.Validate(), Core::TVException);
  internal.SetContext(&Core::Context::GetInstance());
  internal.SetQApiService(std::shared_ptr<QApi::IQApiService>());
  EXPECT_THROW(internal.Validate(), Core::TVException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Common::Service
