#pragma once
// The ad engine as its server's clients need it in a probe: the server at the test's origin, a client
// id, and a stand-in facade whose object runs their routines, in production. Undone when it goes.

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"

namespace stavo::testing::network_faults {

class StandInFacade final : public stavo::Component, public Qalvi::QADE::IAdEngineFacade {
 public:
  stavo::Component& RoutineHost() override { return *this; }
  Qalvi::QADE::QAPEnvironment GetEnvironment() const override { return Qalvi::QADE::QAPEnvironment::production; }
  std::shared_ptr<Qalvi::QADE::QadeContext> qadeContext() const override { return context_; }

 private:
  std::shared_ptr<Qalvi::QADE::QadeContext> context_ = std::make_shared<Qalvi::QADE::QadeContext>();
};

class AdEngineStandIn {
 public:
  // On the running engine, main thread.
  explicit AdEngineStandIn(const std::string& origin);
  ~AdEngineStandIn();
  AdEngineStandIn(const AdEngineStandIn&) = delete;
  AdEngineStandIn& operator=(const AdEngineStandIn&) = delete;

 private:
  stavo::Ref<StandInFacade> facade_;
};

}  // namespace stavo::testing::network_faults
