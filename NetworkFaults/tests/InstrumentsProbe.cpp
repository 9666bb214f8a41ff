/*
 * Asks the instruments service for the server's time and records which of its two callbacks ran.
 * Start must come first, since it builds the service and takes it through Awake and Start.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Services/Instruments/InstrumentsService.h"

namespace stavo::testing::network_faults {
namespace {

using TovelGames::Framework::Services::Instruments::InstrumentsService;
using TovelGames::Framework::Services::Instruments::InstrumentsServiceSettings;

// The instruments client's server time, whose failure callback says nothing more than that it failed.
class InstrumentsProbe final : public CallbackProbe {
 public:
  void Start(const std::string& origin) override {
    InstrumentsServiceSettings settings = InstrumentsServiceSettings::Default();
    // Each mapping is redirected, so whichever one the service picks leads to the test server. The
    // request arrives at "/time/", with a closing slash that the mapping lacks, and Path must
    // include it because paths are compared exactly.
    for (auto& entry : settings.TimeUrlMappings) entry.second = origin + "/time";
    service_ = std::make_unique<InstrumentsService>(std::move(settings));
    service_->Awake();
    service_->Start();
  }
  std::string Path() const override { return "/time/"; }
  HttpAnswer Sound() const override { return {200, {}, R"({"responseTimestamp":1700000123456})", {}}; }
  int TimeOutSeconds() const override { return 5; }

  void Call() override {
    // The time itself is ignored; a timestamp delivered at all counts as answered.
    service_->GetServerTimestamp([this](std::int64_t) { outcome_ = Outcome{true, {}}; },
                                 [this] { outcome_ = Outcome{false, "failed"}; });
  }
  std::string ExpectedError(Fault) const override { return "failed"; }

 private:
  std::unique_ptr<InstrumentsService> service_;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeInstrumentsProbe() { return std::make_unique<InstrumentsProbe>(); }

}  // namespace stavo::testing::network_faults
