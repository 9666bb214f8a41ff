#pragma once
// The analytics SDK's one instance behind TA: turns analytics calls into events stamped with the open
// session, hands them to the event buffer, keeps the session bookkeeping in the SDK's store file, and
// follows pause and quit. Everything falls silent in sunset phase 2, and after DestroyAnalyticsData
// for the rest of the run. Main thread; TrackEvent, TrackRevenue and TrackAttribution move themselves
// there when called from another thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Analytics/AnalyticsMaps.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/IHttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/ISceneAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/AnalyticsEventLifeCycleSubscriber.h"
#include "Source/Framework/Services/Analytics/SDK/Enums/EventType.h"
#include "Source/Framework/Services/Analytics/SDK/Event.h"
#include "Source/Framework/Services/Analytics/SDK/IBuffer.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/File/DictionaryFile.h"
#include "Source/Framework/Services/Analytics/SDK/Session.h"
#include "Source/Framework/Services/Analytics/SDK/TAConfig.h"

namespace TovelGames::Framework::Services::CoreCompliance {
class ITRVNCoreComplianceService;
}

namespace TovelGames::Framework::Services::Analytics::SDK {

class TAnalytics : public std::enable_shared_from_this<TAnalytics> {
 public:
  static constexpr std::string_view Filename = "tovel_analytics_store";
  static constexpr std::string_view BufferFilename = "tovel_analytics_buffer";
  static constexpr std::string_view IsInstallSent = "installSent";
  // The payload key of the attribution id unless an attribution provider set another.
  static constexpr std::string_view DefaultAttributionIdField = "adid";

  // Opens the store, the scene adapter (a new "_tovel_analytics" object when none is given), the
  // upload adapter (by buffer type when none is given), the buffer and the session, then tracks the
  // install (first start only) and the login. Made through std::make_shared: posted calls hold it
  // weakly.
  explicit TAnalytics(std::shared_ptr<TAConfig> config);
  TAnalytics(std::shared_ptr<TAConfig> config, stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
             std::shared_ptr<Adapters::IHttpAdapter> httpAdapter);
  TAnalytics(const TAnalytics&) = delete;
  TAnalytics& operator=(const TAnalytics&) = delete;
  ~TAnalytics();

  const std::shared_ptr<TAConfig>& Config() const { return _config; }

  // The parameters are copied at the call, also when the work moves to the main thread.
  void TrackEvent(std::string eventType, std::optional<AnalyticsStringMap> parameters);
  void TrackRevenue(std::int32_t amount, std::optional<AnalyticsStringMap> parameters);
  // Built, not sent; none in sunset phase 2 or after the data was destroyed. Calling thread.
  std::optional<Event> CreateServerRevenueEvent(std::int32_t amount, const std::optional<AnalyticsStringMap>& parameters);
  // The "id_mapping" event; the user id is not used.
  void TrackAttribution(std::string attributionId, std::optional<std::string> idfa,
                        std::optional<std::string> userId, std::optional<std::string> idfv);
  void ProcessNewIDFA(const std::string& idfa);
  bool HasPendingEvents();
  void DestroyAnalyticsData();
  std::int64_t GetSessionIndex();
  // Seconds.
  std::int64_t GetSessionTime();

  // Raised on the main thread; any thread may subscribe.
  sys::Event<>& OnSessionEnding() { return _onSessionEnding; }
  sys::Event<>& OnSessionEnded() { return _onSessionEnded; }
  sys::Event<>& OnSessionCreated() { return _onSessionCreated; }

  void OnApplicationPause(bool pauseState);
  void OnApplicationQuit() { Terminate(); }
  // Closes the session, writes the store, destroys the buffer and the scene adapter.
  void Terminate();

  // The first field set stays (a second is refused with a warning).
  static void SetAttributionIdField(std::string field);
  static std::string GetAttributionIdField();
  // Forgets the field (the process's end; tests).
  static void ResetAttributionIdField();
  // A custom event whose details hold "ev" = "id_mapping".
  static bool IsAttributionEvent(const Event* anEvent);

 private:
  void InitAdapter(stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                   std::shared_ptr<Adapters::IHttpAdapter> httpAdapter);
  void InitBuffer();
  void InitSession();
  bool HasSentInstallBefore() const;
  void TrackInstall();
  void TrackLogin();
  void TrackPostLogin();
  std::optional<Event> GetEvent(Enums::EventType type, std::optional<AnalyticsStringMap> payload,
                                const std::optional<std::string>& eventName, std::int32_t amount);
  void SendEvent(const std::optional<Event>& anEvent, std::string_view what = "Sending event: ");
  std::optional<Event> CreateRevenueEvent(Enums::EventType eventType, std::int32_t amount,
                                          const std::optional<AnalyticsStringMap>& parameters);
  std::optional<Event> GetAttributionEvent(const std::string& attributionId, const std::optional<std::string>& idfa,
                                           const std::optional<std::string>& idfv);
  void KillSession();
  bool IsANewSession() const;
  void DestroyAdapter();
  void KillBuffer();
  // False when the call was posted to the main thread instead.
  template <class Call>
  bool OnMainThread(std::string_view method, Call call);

  sys::Event<> _onSessionEnding;
  sys::Event<> _onSessionEnded;
  sys::Event<> _onSessionCreated;
  stavo::Ref<Adapters::ISceneAdapter> _adapter;
  stavo::Ref<stavo::SceneObject> _object;
  std::unique_ptr<Libraries::File::DictionaryFile> _storage;
  std::unique_ptr<IBuffer> _buffer;
  std::shared_ptr<TAConfig> _config;
  std::unique_ptr<Session> _session;
  // The session closed last: events asked for while none is open belong to it.
  std::unique_ptr<Session> _closedSession;
  std::int64_t _lastIndex = -1;
  bool _isPaused = false;
  std::int64_t _lastSessionIndex = 0;
  std::int64_t _lastSessionTime = 0;
  bool _analyticsDataDestroyed = false;
  Core::Logging::Logger& _logger;
  std::shared_ptr<CoreCompliance::ITRVNCoreComplianceService> _coreComplianceService;
  std::shared_ptr<Adapters::IHttpAdapter> _httpAdapter;
  std::unique_ptr<AnalyticsEventLifeCycleSubscriber> _appLifeCycleAnalyticsEventSubscriber;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
