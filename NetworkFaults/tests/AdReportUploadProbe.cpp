#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "Engine/Core/Console.h"
#include "NetworkFaults/tests/AdEngineStandIn.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "NetworkFaults/tests/EngineErrors.h"
#include "NetworkFaults/tests/LoggedText.h"
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/TaskContinuationUtil.h"
#include "Sdk/Ads/StavoQade/LocalStorageService.h"
#include "Sdk/Ads/StavoQade/ReportRequest.h"
#include "Sdk/Ads/StavoQade/ReportService.h"

namespace stavo::testing::network_faults {
namespace {

namespace QADE = Qalvi::QADE;
using QADE::ReportEvents;

// The real report store, with the batches it deletes noted: the store deletes a batch only once the
// server has taken it.
class WatchedStore final : public QADE::ILocalStorageService {
 public:
  void Start() override { store_.Start(); }
  void Destroy() override { store_.Destroy(); }
  sys::Task<> AddEvent(std::shared_ptr<QADE::ReportEvent> reportEvent) override { return store_.AddEvent(std::move(reportEvent)); }
  sys::Task<> DeletePendingEvents() override { return store_.DeletePendingEvents(); }
  ReadTask GetAllReportEvents() override { return store_.GetAllReportEvents(); }
  ReadTask GetNonPendingEvents() override { return store_.GetNonPendingEvents(); }
  sys::Task<> ResetPendingOnAllEvents() override { return store_.ResetPendingOnAllEvents(); }
  sys::Task<> SetEventsPending(ReportEvents reportEvents) override { return store_.SetEventsPending(std::move(reportEvents)); }
  sys::Task<> UpdateEventsAttemptCount(ReportEvents reportEvents) override {
    return store_.UpdateEventsAttemptCount(std::move(reportEvents));
  }
  sys::Task<> DeleteExpiredEvents() override { return store_.DeleteExpiredEvents(); }
  sys::Task<> ClearStorage() override { return store_.ClearStorage(); }
  sys::Task<> DeleteEvents(ReportEvents reportEvents) override {
    delivered += reportEvents.size();
    return store_.DeleteEvents(std::move(reportEvents));
  }
  sys::Task<> ResetPendingOnEvents(ReportEvents reportEvents) override {
    return store_.ResetPendingOnEvents(std::move(reportEvents));
  }

  std::size_t delivered = 0;

 private:
  QADE::LocalStorageService store_;
};

constexpr std::string_view kUploadFailed = "[ReportService] HandleUploadEventsFailure error: ";

// The ad engine's report service: each call reports one more event, which goes to the durable report
// store and is uploaded to the server's "report" endpoint at once; a failed upload returns its batch to
// the store and is sent again after a pause, so under a fault it keeps trying. A report needs no answer
// body, so a body that is no JSON is no fault to it.
class AdReportUploadProbe final : public ClientProbe {
 public:
  ~AdReportUploadProbe() override {
    if (service_) service_->Destroy();
  }

  void Start(const std::string& origin) override {
    engine_.emplace(origin);
    QADE::TaskContinuationUtil::Initialize();
    auto values = std::make_shared<Qalvi::Core::Util::LooseMap>();
    values->Add("autoFlushInterval", sys::Object(std::int64_t{-1}));
    values->Add("shouldReportEvents", sys::Object(true));
    service_ = std::make_shared<QADE::ReportService>(
        std::make_shared<QADE::InitializationConfiguration>("faults", QADE::InitializationConfiguration::Implementation::StavoQade,
                                                           values),
        store_);
    service_->Start();
  }
  std::string Path() const override { return "/adEngine/" + std::string(QADE::ReportRequest::REPORT_PATH); }
  HttpAnswer Sound() const override { return {200, {{"Content-Type", "application/json"}}, "{}", {}}; }
  bool ReadsBody() const override { return false; }
  int TimeOutSeconds() const override { return QADE::BaseAdEngineRequest::CONNECTION_TIMEOUT_SECONDS; }
  bool KeepsTrying() const override { return true; }

  void Call() override {
    auto fields = std::make_shared<Qalvi::Core::Util::LooseMap>();
    fields->Add("name", sys::Object(EventName(++reported_)));
    service_->ReportEvent(std::make_shared<QADE::ReportEvent>("faults", fields, nullptr), true);
  }
  std::optional<Outcome> Ended() const override {
    if (store_->delivered == static_cast<std::size_t>(reported_)) return Outcome{true, {}};
    if (const std::optional<std::string> error = LoggedAfter(console_, kUploadFailed)) return Outcome{false, *error};
    return std::nullopt;
  }
  void Reset() override { console_.Clear(); }
  std::string ExpectedError(Fault fault) const override { return EngineError(*this, fault); }

  // Every event reported, the one from before the fault too, reached the server exactly once.
  void ExpectNothingLost(const std::vector<std::string>& soundlyAnswered) const override {
    ExpectEachSentOnce(soundlyAnswered, "name", EventName, reported_);
  }

 private:
  static std::string EventName(int event) { return "event-" + std::to_string(event); }

  stavo::ConsoleCapture console_;
  std::optional<AdEngineStandIn> engine_;
  std::shared_ptr<WatchedStore> store_ = std::make_shared<WatchedStore>();
  std::shared_ptr<QADE::ReportService> service_;
  int reported_ = 0;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeAdReportUploadProbe() { return std::make_unique<AdReportUploadProbe>(); }

}  // namespace stavo::testing::network_faults
