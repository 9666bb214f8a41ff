/*
 * Sets the ad engine's shared client id, server origin and facade lookup for the lifetime of one
 * object, then clears them on destruction, so the lifetimes of two such objects must not overlap.
 */
#include "NetworkFaults/tests/AdEngineStandIn.h"

#include "Engine/Host/Engine.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/ClientParameters.h"

namespace stavo::testing::network_faults {

namespace QADE = Qalvi::QADE;

AdEngineStandIn::AdEngineStandIn(const std::string& origin) {
  QADE::ClientParameters::Instance().ClientId = 3;
  QADE::BaseAdEngineRequest::ResetForNewRun();
  QADE::BaseAdEngineRequest::SetServerOrigin(origin);
  facade_ = stavo::Engine::Current().CreateObject("QADEManager")->AddComponent<StandInFacade>();
  // The lambda captures its own copy of the reference rather than this, and calls Get afresh on
  // each lookup.
  QADE::IAdEngineFacade::InstallLookup([facade = facade_]() -> QADE::IAdEngineFacade* { return facade.Get(); });
}

AdEngineStandIn::~AdEngineStandIn() {
  QADE::IAdEngineFacade::InstallLookup(nullptr);
  QADE::BaseAdEngineRequest::SetServerOrigin("");
  QADE::BaseAdEngineRequest::ResetForNewRun();
  QADE::ClientParameters::Instance() = {};
}

}  // namespace stavo::testing::network_faults
