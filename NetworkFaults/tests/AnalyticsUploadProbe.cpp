#include <memory>
#include <optional>
#include <set>
#include <string>

#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/Http2ClientAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Sqlite/BufferThreadedSqlite.h"

namespace stavo::testing::network_faults {
namespace {

namespace Sdk = TovelGames::Framework::Services::Analytics::SDK;

// The real upload, with each event's outcomes noted on the way back to the buffer.
class WatchedUpload final : public Sdk::Adapters::IHttpAdapter {
 public:
  void SendEvent(const Sdk::TAConfig& config, const Sdk::Event& anEvent, Callback onSuccess, Callback onFailure,
                 std::int64_t uid) override {
    upload_.SendEvent(
        config, anEvent,
        [this, onSuccess](std::int64_t id) {
          succeeded.insert(id);
          onSuccess(id);
        },
        [this, onFailure](std::int64_t id) {
          ++failures;
          onFailure(id);
        },
        uid);
  }
  void SendAttribution(const Sdk::TAConfig& config, const Sdk::Event& anEvent, Callback onSuccess,
                       Callback onFailure, std::int64_t uid) override {
    SendEvent(config, anEvent, std::move(onSuccess), std::move(onFailure), uid);
  }

  std::set<std::int64_t> succeeded;
  int failures = 0;

 private:
  Sdk::Adapters::Http2ClientAdapter upload_;
};

// The analytics SDK's SQLite buffer uploading through its HTTP/2 client adapter. Each call tracks one more
// event; a failed upload stays in the buffer, which tries it again at every collection (a few passes
// apart here), so under a fault it keeps trying. The upload's time-out is the client's 60 seconds.
class AnalyticsUploadProbe final : public ClientProbe {
 public:
  ~AnalyticsUploadProbe() override {
    if (buffer_) buffer_->DestroyBuffer();
    buffer_.reset();
  }

  void Start(const std::string& origin) override {
    secrets_.emplace(TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets::Secrets{
        {"analyticsFileKey", "00112233445566778899aabbccddeeff"},
        {"analyticsFileIv", "0f0e0d0c0b0a09080706050403020100"}});
    config_->SetAnalyticsUrls(origin + "/collect/", origin + "/collect/");
    config_->WorkerThreadFpsFrequency = 240;
    config_->MaxBatchEventCooldownInSeconds = 0.05F;
    config_->MaxBatchEventCountToSent = 30;
    buffer_ = std::make_unique<Sdk::BufferThreadedSqlite>("tovel_analytics_buffer", config_, upload_, mainThread_);
  }
  std::string Path() const override { return "/collect/"; }
  HttpAnswer Sound() const override { return {200, {}, "ok", {}}; }
  int TimeOutSeconds() const override { return Sdk::Adapters::Http2ClientAdapter::RequestTimeoutSeconds; }
  bool KeepsTrying() const override { return true; }

  void Call() override {
    Sdk::Event event;
    event.t = 1'700'000'000;
    event.u = "user-1";
    event.a = "app-1";
    event.e = "c";
    event.s = Sdk::EventMap{};
    event.s->Set("i", "1");
    event.p = Sdk::EventMap{};
    event.p->Set("o", "1");
    event.d = Sdk::EventMap{};
    event.d->Set("ev", EventName(++tracked_));
    buffer_->Send(event);
    buffer_->KickQueue();
  }
  void Pump() override { mainThread_->ExecuteTasks(); }
  std::optional<Outcome> Ended() const override {
    if (upload_->succeeded.size() == static_cast<std::size_t>(tracked_)) return Outcome{true, {}};
    if (upload_->failures > failuresBefore_) return Outcome{false, "kept for the next collection"};
    return std::nullopt;
  }
  void Reset() override { failuresBefore_ = upload_->failures; }
  std::string ExpectedError(Fault) const override { return "kept for the next collection"; }

  // Every event tracked, the one from before the fault too, reached the collector exactly once.
  void ExpectNothingLost(const std::vector<std::string>& soundlyAnswered) const override {
    ExpectEachSentOnce(soundlyAnswered, "ev", EventName, tracked_);
  }

 private:
  static std::string EventName(int event) { return "event-" + std::to_string(event); }

  // The buffer's cipher key and IV, as the deployment gives them.
  std::optional<TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets> secrets_;
  std::shared_ptr<Sdk::TAConfig> config_ = std::make_shared<Sdk::TAConfig>(true);
  std::shared_ptr<WatchedUpload> upload_ = std::make_shared<WatchedUpload>();
  std::shared_ptr<TovelGames::Framework::Core::ThreadDispatcher> mainThread_ =
      std::make_shared<TovelGames::Framework::Core::ThreadDispatcher>();
  std::unique_ptr<Sdk::BufferThreadedSqlite> buffer_;
  int tracked_ = 0;
  int failuresBefore_ = 0;
};

}  // namespace

std::unique_ptr<ClientProbe> MakeAnalyticsUploadProbe() { return std::make_unique<AnalyticsUploadProbe>(); }

}  // namespace stavo::testing::network_faults
