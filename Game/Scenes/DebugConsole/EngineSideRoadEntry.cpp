#include "Game/Scenes/DebugConsole/EngineSideRoadEntry.h"

#include <memory>
#include <string>

#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/Integration/QADEManager.h"
#include "Sdk/Ads/Testing/FakeEngineServer.h"

namespace Plovix::Scenes {
namespace {

using Qalvi::QADE::testing::FakeEngineServer;

// The init configuration the local engine server serves: the engine-side type, reports flushed every
// half minute.
constexpr std::string_view kEngineSideConfiguration = R"({"name":"DebugEngineSide","type":"stv","autoFlushInterval":30})";
// Its selection for every request: the debug menu's coins video as one rich creative with a reward,
// held for three seconds; the other slots get nothing.
constexpr std::string_view kEngineSideSelection =
    R"({"adSlots":[{"name":"plovix_rewarded_coins","type":"rewarded","interstitialCloseDelay":3,)"
    R"("w2eRewards":[{"type":"COINS","value":"5"}],"w2eRewardClaim":"debug-claim","w2eRewardClaimSignature":"debug",)"
    R"("w2eProviderPayload":"debug","w2eProviderPayloadSignature":"debug","lineItems":[{"id":1,"impressionId":"debug-1",)"
    R"("creatives":[{"id":10,"type":"rich","contents":[{"id":1,"class":"content","payloadType":"html",)"
    R"("payload":"<p>Engine-side debug ad</p>"}]}]}]}],"errors":[],"clientStorage":{"set":{},"incrBy":{}}})";
// Its validation of the reward.
constexpr std::string_view kEngineSideReward =
    R"({"errors":[],"reward":{"type":"COINS","value":"5","validity":"debug","validitySignature":"debug"}})";

// Owns the local engine server for as long as the console's object lives.
class LocalEngineServer final : public stavo::Component {
 public:
  void Serve() {
    server_ = std::make_unique<FakeEngineServer>();
    server_->Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Json(std::string(kEngineSideConfiguration)));
    server_->Answer(FakeEngineServer::SelectAds, FakeEngineServer::Json(std::string(kEngineSideSelection)));
    server_->Answer(FakeEngineServer::CompleteActivity, FakeEngineServer::Json(std::string(kEngineSideReward)));
  }

 private:
  std::unique_ptr<FakeEngineServer> server_;
};

bool RoadSwitchedOn() { return stavo::Valstash::GetInt(kEngineSideRoadKey, 0) == 1; }

}  // namespace

void AddEngineSideRoad(DebugConsole& console) {
  console.Add({"Ads", "Engine-side road (next launch)",
               DebugSwitch{RoadSwitchedOn, [](bool on) {
                             stavo::Valstash::SetInt(kEngineSideRoadKey, on ? 1 : 0);
                             stavo::Valstash::Save();
                           }}});
  if (!RoadSwitchedOn()) return;
  console.GetSceneObject().AddComponent<LocalEngineServer>()->Serve();
  const auto facade = Qalvi::QADE::QADEManager::Create();
  if (facade) facade->SetUserAuthInfo(std::string(kTestSnId), std::string(kTestSnQid), std::string(kTestSnAuthToken));
}

}  // namespace Plovix::Scenes
