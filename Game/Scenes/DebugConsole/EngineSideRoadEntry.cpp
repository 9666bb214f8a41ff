#include "Game/Scenes/DebugConsole/EngineSideRoadEntry.h"

#include <array>
#include <memory>
#include <string>

#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Plovix::Scenes {
namespace {

using Qalvi::QADE::testing::FakeEngineServer;

// The init configuration the local engine server serves: the engine-side type, reports flushed every
// half minute.
constexpr std::string_view kEngineSideConfiguration = R"({"name":"DebugEngineSide","type":"stv","autoFlushInterval":30})";
// A slot of its selection: one rich creative, held for three seconds when full-screen.
struct DebugSlot {
  std::string_view name;
  std::string_view type;
  // The slot's own members besides its name, type and line items, each followed by a comma.
  std::string_view members;
};
// The debug menu's slots, one per kind; the coins video comes with a reward.
constexpr std::array kDebugSlots{
    DebugSlot{"plovix_banner_bottom", "banner", ""},
    DebugSlot{"plovix_interstitial_level_end", "interstitial", R"("interstitialCloseDelay":3,)"},
    DebugSlot{"plovix_prestitial_app_start", "prestitial", R"("interstitialCloseDelay":3,)"},
    DebugSlot{"plovix_rewarded_coins", "rewarded",
              R"("interstitialCloseDelay":3,"w2eRewards":[{"type":"COINS","value":"5"}],"w2eRewardClaim":"debug-claim",)"
              R"("w2eRewardClaimSignature":"debug","w2eProviderPayload":"debug","w2eProviderPayloadSignature":"debug",)"},
};

// Its selection for every request: all the debug slots, each line item and creative with ids of its own.
std::string EngineSideSelection() {
  std::string slots;
  int lineItem = 0;
  for (const DebugSlot& slot : kDebugSlots) {
    const std::string id = std::to_string(++lineItem);
    if (!slots.empty()) slots += ',';
    slots += R"({"name":")" + std::string(slot.name) + R"(","type":")" + std::string(slot.type) + R"(",)" +
             std::string(slot.members) + R"("lineItems":[{"id":)" + id + R"(,"impressionId":"debug-)" + id +
             R"(","creatives":[{"id":)" + id + R"(0,"type":"rich","contents":[{"id":1,"class":"content",)" +
             R"("payloadType":"html","payload":"<p>Engine-side debug )" + std::string(slot.type) + R"( ad</p>"}]}]}]})";
  }
  return R"({"adSlots":[)" + slots + R"(],"errors":[],"clientStorage":{"set":{},"incrBy":{}}})";
}
// Its validation of the reward.
constexpr std::string_view kEngineSideReward =
    R"({"errors":[],"reward":{"type":"COINS","value":"5","validity":"debug","validitySignature":"debug"}})";

// Owns the local engine server for as long as the console's object lives.
class LocalEngineServer final : public stavo::Component {
 public:
  void Serve() {
    server_ = std::make_unique<FakeEngineServer>();
    server_->Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Json(std::string(kEngineSideConfiguration)));
    server_->Answer(FakeEngineServer::SelectAds, FakeEngineServer::Json(EngineSideSelection()));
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
