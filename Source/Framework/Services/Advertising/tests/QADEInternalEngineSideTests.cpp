// The adapter over the real facade on the engine-side road, in a program without a mediator plug-in
// (as the product has none): the start ends without a mediator, and whoever waits for the adapter's
// start hears that it failed instead of waiting for ever.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdsRunnerBase.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Native/NativeInterface.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Source/Framework/Services/Advertising/tests/QADEInternalTestSupport.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

namespace Engine = ::Qalvi::QADE;

class QADEInternalEngineSideTest : public QADEInternalTest {
 protected:
  QADEInternalEngineSideTest() {
    Engine::TaskContinuationUtil::Initialize();
    Engine::NativeInterface::Reset();
    server_.Answer(Engine::testing::FakeEngineServer::GetInitConfig,
                   Engine::testing::FakeEngineServer::Json(R"({"name":"served","type":"stv","autoFlushInterval":300})"));
  }
  ~QADEInternalEngineSideTest() override {
    adapter.reset();
    if (facade_) facade_->Dispose();
    Engine::StavoQadeAdsRunner::AdMediator.reset();
    Engine::AdsRunnerBase::DefaultMediatorType = Engine::QADEConstants::Mediator::helium;
    Engine::AdsRunnerBase::Implementation = Engine::InitializationConfiguration::Implementation::Native;
    Engine::AdsRunnerBase::mediatorSdkInitializedFinishedContext = {};
    Engine::AdsRunnerBase::cmpConfigurations.reset();
    Engine::ClientParameters::Instance() = {};
    Engine::ConsentManager::ResetForNewRun();
    Engine::NativeInterface::Reset();
  }

  bool StepInRealTime(const std::function<bool()>& done) {
    for (int frame = 0; frame < 400 && !done(); ++frame) {
      Host().AdvanceRealTime(0.05);
      Host().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  Engine::testing::FakeEngineServer server_;
  stavo::testing::InstalledNativeAdSdk sdk_;
  stavo::Ref<Engine::QADEManager> facade_;
};

TEST_F(QADEInternalEngineSideTest, AnEngineSideStartWithoutAMediatorEndsTheGamesWaitAsFailed) {
  // The facade as the debug build's road prepares it: the experiment on and a signed-in player.
  adapter = std::make_unique<QADE::QADEInternal>(
      service,
      [this] {
        facade_ = Engine::QADEManager::Create();
        facade_->SetImplementationExperimentationEnabled(true);
        facade_->SetUserAuthInfo("sn-1", "qid-1", "sn-token");
        return stavo::Ref<Engine::IQADEManager>(facade_);
      },
      [] { return Engine::ConsentManager::Instance().get(); });
  std::vector<bool> ends;
  adapter->OnSdkInitialized().Subscribe(
      [&ends](AdEventArgs::AdEventSender, const AdEventArgs::SdkInitializedEventArgs& args) { ends.push_back(args.Success); });

  adapter->Initialize();

  ASSERT_TRUE(StepInRealTime([&ends] { return !ends.empty(); }));
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_TRUE(facade_->IsStavoQade());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
