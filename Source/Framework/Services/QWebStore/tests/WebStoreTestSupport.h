#pragma once
// Test support: the web store client's working part wired as a game wires it, against the proxy on
// 127.0.0.1, with a scripted Qid service and a player of fixed data.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Testing/NewRestAdapter.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/PavixProxy/PavixProxyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QWebStore/QWebStoreServiceInternal.h"
#include "Source/Framework/Services/QWebStore/tests/FakePavixProxy.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::QWebStore::Testing {

using Core::Network::Testing::NewRestAdapter;
using Core::ServiceBatch;
using Core::ServiceLocator;

class ScriptedQid final : public Core::AbstractService, public QId::IQidService {
 public:
  explicit ScriptedQid(std::optional<std::string> qid) : qid_(std::move(qid)) {}
  void Get(SuccessCallback onSuccess, ErrorCallback onError) override {
    ++asked;
    if (qid_ && onSuccess) onSuccess(*qid_);
    if (!qid_ && onError) onError();
  }
  sys::Task<std::optional<std::string>> GetAsync() override {
    ++asked;
    return sys::Task<>::FromResult(qid_);
  }
  int asked = 0;

 private:
  std::optional<std::string> qid_;
};

class FixedPlayer final : public IPlayerDataProvider {
 public:
  std::shared_ptr<const PlayerData> GetPlayerData() override {
    ++asked;
    return data;
  }
  std::shared_ptr<const PlayerData> data = std::make_shared<PlayerData>(
      "Ann", std::vector<PlayerVirtualCurrencyData>{PlayerVirtualCurrencyData("coins", 120, "Coins"),
                                                    PlayerVipVirtualCurrencyData(3)});
  int asked = 0;
};

class WebStoreTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServiceLocator::Instance().Destroy();
    proxyService = std::make_shared<PavixProxy::PavixProxyService>(
        std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()), nullptr,
        NewRestAdapter());
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence())
            .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
            .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(NewRestAdapter()))
            .Add<PavixProxy::IPavixProxyService>(proxyService));
  }
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  std::shared_ptr<QWebStoreServiceInternal> Internal(std::optional<std::string> qid) {
    qidService = std::make_shared<ScriptedQid>(std::move(qid));
    auto internal = std::make_shared<QWebStoreServiceInternal>(
        player, std::make_shared<Common::Locale::CountryCodeProvider>(), NewRestAdapter());
    internal->SetQidService(qidService);
    internal->SetPavixProxyService(proxyService);
    internal->SetTorvaneId("u1");
    internal->SetClientDataSource([] {
      return Objects::ClientData("plovix", "com.example.plovix", "2.0", "android", "1.0.0", "4.7.0", "3", "95");
    });
    return internal;
  }

  template <class T>
  sys::Task<T> Finished(sys::Task<T> task) {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
    return task;
  }

  FakePavixProxy proxy;
  std::shared_ptr<FixedPlayer> player = std::make_shared<FixedPlayer>();
  std::shared_ptr<ScriptedQid> qidService;
  std::shared_ptr<PavixProxy::PavixProxyService> proxyService;
};

}  // namespace TovelGames::Framework::Services::QWebStore::Testing
