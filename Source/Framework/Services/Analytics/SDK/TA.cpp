#include "Source/Framework/Services/Analytics/SDK/TA.h"

#include <mutex>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

struct Holder {
  std::mutex lock;
  std::shared_ptr<TAnalytics> analytics;
};

Holder& holder() {
  static Holder instance;
  return instance;
}

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<TA>(); }

bool Empty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

void TA::Init(std::shared_ptr<TAConfig> config) {
  if (!config || !IsValidConfig(*config)) {
    logger().Info("Invalid configuration provided.");
    return;
  }
  if (Instance()) {
    logger().Info("Already initialized, no action taken.");
    return;
  }
  auto analytics = std::make_shared<TAnalytics>(std::move(config));
  const std::lock_guard guard(holder().lock);
  holder().analytics = std::move(analytics);
}

bool TA::IsValidConfig(const TAConfig& config) {
  if (Empty(config.ApplicationId)) {
    logger().Info("Config does not provide an application identifier.");
    return false;
  }
  if (Empty(config.UserUniqueId)) {
    logger().Info("Config does not provide a unique user identifier.");
    return false;
  }
  if (Empty(config.ApplicationVersion)) {
    logger().Info("Config does not provide an Application Version, events will not be logged without a version.");
    return false;
  }
  return true;
}

void TA::Release() {
  std::shared_ptr<TAnalytics> released;
  {
    const std::lock_guard guard(holder().lock);
    released = std::move(holder().analytics);
  }
  TAnalytics::ResetAttributionIdField();
}

const std::shared_ptr<TAConfig>& TA::Config() { return Required().Config(); }

bool TA::IsInitialized() { return Instance() != nullptr; }

std::shared_ptr<TAnalytics> TA::Instance() {
  const std::lock_guard guard(holder().lock);
  return holder().analytics;
}

std::shared_ptr<TAnalytics> TA::Initialized() {
  std::shared_ptr<TAnalytics> analytics = Instance();
  if (!analytics) logger().Info("SDK has not been initialized. Initialize it first with TovelAnalytics.Init().");
  return analytics;
}

TAnalytics& TA::Required() {
  const std::shared_ptr<TAnalytics> analytics = Instance();
  if (!analytics) throw sys::InvalidOperationException("The analytics SDK has not been initialized.");
  // The holder keeps it until Release, which only the process's end or a test calls.
  return *analytics;
}

void TA::TrackEvent(std::string eventType, std::optional<AnalyticsStringMap> parameters) {
  if (const auto analytics = Initialized()) analytics->TrackEvent(std::move(eventType), std::move(parameters));
}

void TA::TrackRevenue(std::int32_t amount, std::optional<AnalyticsStringMap> parameters) {
  if (const auto analytics = Initialized()) analytics->TrackRevenue(amount, std::move(parameters));
}

std::optional<Event> TA::CreateServerRevenueEvent(std::int32_t amount,
                                                  const std::optional<AnalyticsStringMap>& parameters) {
  const auto analytics = Initialized();
  return analytics ? analytics->CreateServerRevenueEvent(amount, parameters) : std::nullopt;
}

void TA::TrackAttribution(std::string attributionId, std::optional<std::string> idfa,
                          std::optional<std::string> userId, std::optional<std::string> idfv) {
  const auto analytics = Initialized();
  if (!analytics) return;
  const TAConfig& config = *analytics->Config();
  if (Empty(idfa)) {
    idfa = config.IDFA;
    if (Empty(idfa)) logger().Info("You need to provide IDFA either via parameter or in Config for Attribution.");
  }
  idfv = config.IDFV;
  if (Empty(userId)) userId = config.UserUniqueId;
  analytics->TrackAttribution(std::move(attributionId), std::move(idfa), std::move(userId), std::move(idfv));
}

void TA::ProcessNewIDFA(const std::string& idfa) {
  const auto analytics = Initialized();
  if (!analytics) return;
  if (idfa.empty()) {
    logger().Info("You need to provide a valid value via parameter for setting new IDFA value.");
    return;
  }
  analytics->ProcessNewIDFA(idfa);
}

bool TA::HasPendingEvents() {
  const auto analytics = Instance();
  return analytics && analytics->HasPendingEvents();
}

void TA::DestroyAnalyticsData() { Required().DestroyAnalyticsData(); }
std::int64_t TA::GetSessionIndex() { return Required().GetSessionIndex(); }
std::int64_t TA::GetSessionTime() { return Required().GetSessionTime(); }

sys::SubscriptionId TA::AddOnSessionEnding(std::function<void()> handler) {
  return Required().OnSessionEnding().Subscribe(std::move(handler));
}
bool TA::RemoveOnSessionEnding(sys::SubscriptionId id) { return Required().OnSessionEnding().Unsubscribe(id); }
sys::SubscriptionId TA::AddOnSessionEnded(std::function<void()> handler) {
  return Required().OnSessionEnded().Subscribe(std::move(handler));
}
bool TA::RemoveOnSessionEnded(sys::SubscriptionId id) { return Required().OnSessionEnded().Unsubscribe(id); }
sys::SubscriptionId TA::AddOnSessionCreated(std::function<void()> handler) {
  return Required().OnSessionCreated().Subscribe(std::move(handler));
}
bool TA::RemoveOnSessionCreated(sys::SubscriptionId id) { return Required().OnSessionCreated().Unsubscribe(id); }

}  // namespace TovelGames::Framework::Services::Analytics::SDK
