/*
 * Builds a fresh set of services for each test and hands out a QWebStoreServiceInternal linked to
 * them. SetUp starts the engine and then fills the service locator; Internal sets the Qid to
 * answer and wires a working part; Finished steps the host until a task is complete. The Qid
 * service, the proxy service and the player are kept as members, so a test can change their
 * answers or read their call counts while the working part uses the same objects.
 */
#pragma once
// Test support: the web store client's working part wired as a game wires it, against the proxy on
// 127.0.0.1, with a scripted Qid service and a player of fixed data; every service it needs registered.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Tasks/Task.h"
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

// Answers the Qid it is given; while `holdAnswers` is set, each answer waits for Release.
class ScriptedQid final : public Core::AbstractService, public QId::IQidService {
 public:
  // Answers at once, even while holdAnswers is set; only GetAsync holds its answers back.
  void Get(SuccessCallback onSuccess, ErrorCallback onError) override {
    ++asked;
    if (qid && onSuccess) onSuccess(*qid);
    if (!qid && onError) onError();
  }
  sys::Task<std::optional<std::string>> GetAsync() override {
    ++asked;
    if (!holdAnswers) return sys::Task<>::FromResult(qid);
    // Each held call gets its own completion source, so several callers can wait at the same time.
    held.emplace_back();
    return held.back().GetTask();
  }
  void Release() {
    // The list is emptied before the first answer goes out, so a caller that asks again while
    // being answered joins a new list instead of changing the one being walked. All waiters get
    // the qid as it is now, not as it was when they asked.
    for (auto& answer : std::exchange(held, {})) answer.SetResult(qid);
  }

  std::optional<std::string> qid = "q-1";
  bool holdAnswers = false;
  int asked = 0;

 private:
  std::vector<sys::TaskCompletionSource<std::optional<std::string>>> held;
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
    // Clears services an earlier test may have left registered before new ones are loaded.
    ServiceLocator::Instance().Destroy();
    qidService = std::make_shared<ScriptedQid>();
    // The token protection needs the engine's data path, so this comes after the base SetUp.
    proxyService = std::make_shared<PavixProxy::PavixProxyService>(
        std::make_shared<Core::Crypto::TokenRecordProtection>(stavo::Application::persistentDataPath()), nullptr,
        NewRestAdapter());
    ServiceLocator::Instance().LoadServices(
        ServiceBatch()
            .Add<Persistence::IPersistencyService>(Persistence::Testing::NewPreferencesPersistence())
            .Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>())
            .Add<QApi::IQApiService>(std::make_shared<QApi::QApiService>(NewRestAdapter()))
            .Add<PavixProxy::IPavixProxyService>(proxyService)
            .Add<QId::IQidService>(qidService));
  }
  // Takes things down in reverse: the services first, then the context, and the engine last.
  void TearDown() override {
    ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // A working part linked to the registered services, whose Qid service answers `qid`.
  std::shared_ptr<QWebStoreServiceInternal> Internal(std::optional<std::string> qid) {
    // The Qid service is shared, so a second call in the same test also changes what parts made
    // earlier will be answered.
    qidService->qid = std::move(qid);
    auto internal = std::make_shared<QWebStoreServiceInternal>(
        player, std::make_shared<Common::Locale::CountryCodeProvider>(), NewRestAdapter());
    internal->SetQidService(qidService);
    internal->SetPavixProxyService(proxyService);
    internal->SetUserService(ServiceLocator::Instance().GetService<User::IUserService>());
    internal->SetTorvaneId();
    internal->SetClientDataSource([] {
      return Objects::ClientData("plovix", "com.example.plovix", "2.0", "android", "1.0.0", "4.7.0", "3", "95");
    });
    return internal;
  }

  template <class T>
  sys::Task<T> Finished(sys::Task<T> task) {
    // The expectation is not fatal: if the host gives up stepping, the unfinished task is still
    // returned, and the failure is recorded here.
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [&] { return task.IsCompleted(); }));
    return task;
  }

  // Declared first, so it exists before SetUp loads the services and is destroyed after the other
  // members of this class.
  FakePavixProxy proxy;
  std::shared_ptr<FixedPlayer> player = std::make_shared<FixedPlayer>();
  std::shared_ptr<ScriptedQid> qidService;
  std::shared_ptr<PavixProxy::PavixProxyService> proxyService;
};

}  // namespace TovelGames::Framework::Services::QWebStore::Testing
