#pragma once
// A headless engine with a stand-in facade (the routine host, its environment and engine context) and
// the local fake of the engine server, which the requests go to; a record of a request's callbacks.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"
#include "Sdk/Ads/FakeServer/FakeEngineServer.h"

namespace Qalvi::QADE::testing {

class StandInFacade final : public stavo::Component, public IAdEngineFacade {
 public:
  stavo::Component& RoutineHost() override { return *this; }
  QAPEnvironment GetEnvironment() const override { return environment; }
  std::shared_ptr<QadeContext> qadeContext() const override { return context; }

  QAPEnvironment environment = QAPEnvironment::production;
  std::shared_ptr<QadeContext> context = std::make_shared<QadeContext>();
};

// What reached a request's callbacks.
struct Outcome {
  int successes = 0;
  int failures = 0;
  Core::Util::LooseMapPtr config;
  std::optional<std::string> response;
  std::optional<std::string> error;

  bool Ended() const { return successes + failures > 0; }
};

class EngineRequestTest : public stavo::testing::EngineTest {
 protected:
  EngineRequestTest() {
    ClientParameters::Instance().ClientId = 3;
    facade_ = NewObject("QADEManager").AddComponent<StandInFacade>();
    IAdEngineFacade::InstallLookup([this]() -> IAdEngineFacade* { return facade_.Get(); });
  }
  ~EngineRequestTest() override {
    IAdEngineFacade::InstallLookup(nullptr);
    ClientParameters::Instance() = {};
  }

  bool StepUntil(const std::function<bool()>& done) { return stavo::testing::StepUntil(Host(), done); }
  bool StepUntilEnded(const Outcome& outcome) {
    return StepUntil([&outcome] { return outcome.Ended(); });
  }
  std::size_t Sent() const { return server_.Requests().size(); }

  FakeEngineServer server_;
  stavo::Ref<StandInFacade> facade_;
  stavo::ConsoleCapture console_;
};

}  // namespace Qalvi::QADE::testing
