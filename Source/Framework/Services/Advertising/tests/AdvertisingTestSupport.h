#pragma once
// The advertising tests' fixture: a headless engine, the log lines of the advertising loggers, and a
// test bed booted on demand (so a test may write "AdsContext" itself first).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Advertising/Testing/AdvertisingTestBed.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

class AdvertisingTest : public stavo::testing::EngineTest {
 protected:
  // Every test starts from an empty context store and container, whatever ran before.
  AdvertisingTest() {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }
  ~AdvertisingTest() override {
    bed_.reset();
    Core::Context::Destroy();
  }

  AdvertisingTestBed& Boot(const AdvertisingTestBed::Setup& setup = {}) {
    bed_ = std::make_unique<AdvertisingTestBed>(setup);
    return *bed_;
  }
  // Booted, with the engine started.
  AdvertisingTestBed& BootStarted() {
    Boot().Internal().FinishStart(true);
    return *bed_;
  }
  AdvertisingService& Service() { return bed_->Service(); }
  FakeAdvertisingInternal& Internal() { return bed_->Internal(); }

  // The calls the adapter saw since the last Clear, without the availability questions.
  std::vector<std::string> Calls() const { return bed_->Internal().Calls(); }
  void ClearCalls() { bed_->Internal().ClearCalls(); }

  bool Logged(const std::string& text) const {
    const auto lines = logs_.All();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // Every logger of the advertising service sits below this one.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create("TovelGames.Framework.Services.Advertising")};
  std::unique_ptr<AdvertisingTestBed> bed_;
};

}  // namespace TovelGames::Framework::Services::Advertising::Testing
