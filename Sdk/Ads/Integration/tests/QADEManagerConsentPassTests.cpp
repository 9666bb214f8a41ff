// A consent pass on the facade's object: its request carries the device facts that the platform helper
// gave through the engine-side bridge the facade plugged in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Java/Catalogue/PlatformFacts.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"

namespace Qalvi::QADE {
namespace {

using Texts = std::vector<std::string>;

// Runs a whole consent pass from a QADEManager component to a fake server and reads back the
// request it sent. Adding the component plugs in the engine-side bridge, the pass takes the device
// facts from the platform helper through it, and the server records the request. The bridge and
// the consent manager are static, so both are reset around each test.
class QADEManagerConsentPassTests : public stavo::testing::EngineTest {
 protected:
  QADEManagerConsentPassTests() {
    StavoQadeNativeInterface::Reset();
    ConsentManager::ResetForNewRun();
  }
  ~QADEManagerConsentPassTests() override {
    ConsentManager::ResetForNewRun();
    StavoQadeNativeInterface::Reset();
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
  testing::FakeEngineServer server_;
};

TEST_F(QADEManagerConsentPassTests, ThePassesRequestCarriesTheHelpersDeviceFacts) {
  // The component must exist before the pass starts, since the test does no plugging in of its
  // own.
  NewObject("QADEManager").AddComponent<QADEManager>();
  ConsentManager::Instance()->SetEnablePassiveMode(true);
  bool completed = false;

  // The callback writes to a local by reference, so the test steps frames until the pass has
  // completed.
  ConsentManagementUtils::InitiateConsentManagement({"anon-token", 3, "p1"}, [&completed] { completed = true; });
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&completed] { return completed; }));

  // One initialize and one getDeviceInfo: the pass does not ask the helper twice.
  EXPECT_EQ(sdk_.Helper().CallTexts(), (Texts{"initialize(PlayerActivity)", "getDeviceInfo(PlayerActivity)"}));
  EXPECT_TRUE(GetEngine().Find(StavoQadeNativeInterface::NativeMessageReceiverObjectName));
  const auto requests = server_.Requests(testing::FakeEngineServer::GetInitConfig);
  // Fatal, because front() on an empty list would be undefined; the context is checked likewise
  // before it is dereferenced.
  ASSERT_EQ(requests.size(), 1U);
  const auto context = requests.front().Context();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->Find("device.androidId")->ToString(), stavo::MachineAndroidId());
  EXPECT_EQ(context->Find("device.os")->ToString(), "Android");
  EXPECT_EQ(context->Find("alternateUserId.playerId")->ToString(), "p1");
  EXPECT_TRUE(ConsentManager::Instance()->UsingCmp()) << "the fake server's consent section is stored";
}

}  // namespace
}  // namespace Qalvi::QADE
