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

// Owns the local engine server for as long as the console's object lives.
class LocalEngineServer final : public stavo::Component {
 public:
  void Serve(std::string_view initConfiguration) {
    server_ = std::make_unique<FakeEngineServer>();
    server_->Answer(FakeEngineServer::GetInitConfig, FakeEngineServer::Json(std::string(initConfiguration)));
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
  console.GetSceneObject().AddComponent<LocalEngineServer>()->Serve(kEngineSideConfiguration);
  const auto facade = Qalvi::QADE::QADEManager::Create();
  if (facade) facade->SetUserAuthInfo(std::string(kTestSnId), std::string(kTestSnQid), std::string(kTestSnAuthToken));
}

}  // namespace Plovix::Scenes
