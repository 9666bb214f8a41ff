/*
 * Builds analytics events, stamps them with a session and passes them to a buffer. Construction
 * follows a fixed order (store, adapters, buffer, session, first events) because later steps use
 * what earlier ones made. Tracking calls meet in GetEvent, which picks the session, and SendEvent,
 * which logs a redacted copy and hands the event to the buffer. Pausing closes the session and
 * resuming opens another; the closed one is kept so that late events still have a session to
 * belong to. GetEvent and SendEvent both test sunset phase 2 and the destroyed flag, and a
 * suppressed event travels between them as an empty optional.
 */
#include "Source/Framework/Services/Analytics/SDK/TAnalytics.h"

#include <exception>
#include <filesystem>
#include <mutex>
#include <utility>

#include "Base/Exception.h"
#include "Base/LogRedaction.h"
#include "Engine/Host/Engine.h"
#include "Source/Framework/Core/Infra/DeviceInfo.h"
#include "Source/Framework/Core/Paths/PathProvider.h"
#include "Source/Framework/Core/Platform/ThreadDispatcher.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/AnalyticsServiceConsts.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/Http2ClientAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/HttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/SceneAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/AnalyticsUtils.h"
#include "Source/Framework/Services/Analytics/SDK/AttributionEvents.h"
#include "Source/Framework/Services/Analytics/SDK/EventFactory.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/TAnalyticsBuffers.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/CoreCompliance/ITRVNCoreComplianceService.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using Enums::EventType;
using Compliance::SunsetActivation;

// Process-wide state shared by the static attribution methods; `field` is read and written only
// with `lock` held. An empty optional means that no field was set, which differs from a field set
// to an empty string.
struct AttributionIdFieldHolder {
  std::mutex lock;
  std::optional<std::string> field;
};

AttributionIdFieldHolder& attributionIdField() {
  // A function-local static is built on first use, so the setter also works before any TAnalytics
  // exists.
  static AttributionIdFieldHolder holder;
  return holder;
}

// The static methods have no instance and so no _logger; they log through this one.
Core::Logging::Logger& classLogger() { return Core::Logging::Logger::Factory::Create<TAnalytics>(); }

bool IsPhase2() { return SunsetActivation::IsPhase2(); }

std::int64_t Now() { return AnalyticsUtils::GetTime(); }

std::string PlatformName() {
  return Core::Infra::DeviceInfo::Platform() == Core::Infra::Platform::Android ? "android" : "unknown";
}

}  // namespace

TAnalytics::TAnalytics(std::shared_ptr<TAConfig> config) : TAnalytics(std::move(config), {}, nullptr) {}

// In sunset phase 2 construction stops early and leaves the store, buffer, session and adapters
// null, which is why later methods test these pointers.
TAnalytics::TAnalytics(std::shared_ptr<TAConfig> config, stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                       std::shared_ptr<Adapters::IHttpAdapter> httpAdapter)
    : _logger(classLogger()) {
  // Made on first use from the main thread, so calls from other threads later find it.
  Core::ThreadDispatcher::GlobalInstance();
  // A failed lookup must not stop analytics from starting. A null service only means that the
  // post-login event goes out without its authorization entry.
  try {
    _coreComplianceService =
        Core::ServiceLocator::Instance().GetService<CoreCompliance::ITRVNCoreComplianceService>();
  } catch (...) {
    _coreComplianceService = nullptr;
  }
  // Assigned before the phase 2 return, so Config() and ProcessNewIDFA have the configuration even
  // when nothing else was set up.
  _config = std::move(config);
  if (IsPhase2()) {
    _logger.Debug("Cannot send any Analytics Events while in Sunset Phase 2 in-place.");
    return;
  }
  _storage = std::make_unique<Libraries::File::DictionaryFile>(Filename, "", "");
  _logger.Info("Initializing Tovel Analytics in DEBUG mode.");
  InitAdapter(std::move(sceneAdapter), std::move(httpAdapter));
  InitBuffer();
  InitSession();
  // Needs the session to stamp the event and the buffer to take it, so it comes after both Init
  // calls. On a first start the install goes out ahead of the login.
  if (!HasSentInstallBefore()) TrackInstall();
  TrackLogin();
}

TAnalytics::~TAnalytics() = default;

// Returns true when the caller should carry on itself: it is on the owner thread already, or there
// is no dispatcher. Otherwise `call` is queued and the caller must return at once, or the work
// would be done twice. For example, TrackEvent on a worker thread queues a lambda and returns; the
// lambda later enters TrackEvent again on the main thread, where this gives true.
template <class Call>
bool TAnalytics::OnMainThread(std::string_view method, Call call) {
  const std::shared_ptr<Core::ThreadDispatcher> dispatcher = Core::ThreadDispatcher::GlobalInstance();
  if (!dispatcher || dispatcher->IsOnOwnerThread()) return true;
  _logger.Debug("CrossThread call detected. " + std::string(method) + " will be calling on Main thread.");
  // The weak reference keeps a queued call from prolonging the object's life; if the object is
  // gone when the call's turn comes, the call is dropped.
  dispatcher->RunOnOwnerThreadAsync([self = weak_from_this(), call = std::move(call)]() mutable {
    if (const std::shared_ptr<TAnalytics> alive = self.lock()) call(*alive);
  });
  return false;
}

// Must run before InitBuffer, which passes both adapters on to the new buffer.
void TAnalytics::InitAdapter(stavo::Ref<Adapters::ISceneAdapter> sceneAdapter,
                             std::shared_ptr<Adapters::IHttpAdapter> httpAdapter) {
  if (_analyticsDataDestroyed) return;
  _logger.Info("Initializing scene adapter");
  _logger.Debug("Enabling Experimental AppLifeCycleManager for Analytics...");
  if (!_appLifeCycleAnalyticsEventSubscriber) {
    _appLifeCycleAnalyticsEventSubscriber = std::make_unique<AnalyticsEventLifeCycleSubscriber>(this);
    _appLifeCycleAnalyticsEventSubscriber->Register();
  }
  // _object is filled only here, so DestroyAdapter destroys a scene object made by this class and
  // leaves alone the object of an adapter that was passed in.
  if (!sceneAdapter) {
    _object = stavo::Engine::Current().CreateObject(std::string(Adapters::SceneAdapter::ObjectName));
    sceneAdapter = _object.Get()->AddComponent<Adapters::SceneAdapter>();
  }
  _adapter = sceneAdapter;
  if (Adapters::ISceneAdapter* adapter = _adapter.Get()) adapter->RemoveListeners();
  // A given upload adapter wins over the configured buffer type.
  if (httpAdapter) {
    _httpAdapter = std::move(httpAdapter);
    return;
  }
  // This choice goes together with the one in CreateBuffer: the SQLite buffer gets the HTTP/2
  // client, the others the legacy adapter. A change to one switch needs a look at the other.
  if (_config->BufferType == Enums::BufferType::AsyncThreadSqlite) {
    _logger.Debug("Initializing Http2 Client Adapter for Buffer implementation.");
    auto http2 = std::make_shared<Adapters::Http2ClientAdapter>();
    http2->SetHttp2PingTimeout(_config->Http2PingTimeout);
    _httpAdapter = std::move(http2);
  } else {
    _logger.Debug("Initializing legacy Http Adapter for Buffer implementation.");
    // The legacy adapter works through the scene adapter, so _adapter must be set by now.
    _httpAdapter = std::make_shared<Adapters::HttpAdapter>(_adapter);
  }
}

void TAnalytics::InitBuffer() {
  if (_analyticsDataDestroyed) return;
  _logger.Debug("Initializing buffer.");
  // An existing buffer is persisted before its replacement is built on the same file name, so the
  // new one is not created while the old one still has events to write.
  if (_buffer) KillBuffer();
  _buffer = CreateBuffer(_config->BufferType, BufferFilename, _config, _adapter, _httpAdapter);
  _buffer->KickQueue();
}

void TAnalytics::KillBuffer() {
  _buffer->Persist();
  _buffer.reset();
}

// Runs at construction and on each resume. A session still open is closed first, so its end events
// are raised and its index is recorded before the next one starts.
void TAnalytics::InitSession() {
  if (_analyticsDataDestroyed) return;
  _logger.Debug("Initializing session.");
  if (_session) KillSession();
  _session = std::make_unique<Session>(*_storage);
  _logger.Debug("Creating session: " + std::to_string(_session->GetIndex()));
  // At construction this is false, since no session was closed before, and the constructor tracks
  // the login itself. On a resume the login is tracked here.
  if (IsANewSession()) {
    _logger.Debug("It's a new session, tracking new login.");
    TrackLogin();
  }
  _onSessionCreated.Raise();
}

// _lastIndex is -1 until KillSession first runs. If session 3 was closed and the next one also
// reports index 3, the session continues and no login is sent; index 4 means a new session.
bool TAnalytics::IsANewSession() const {
  if (_analyticsDataDestroyed || !_session) return false;
  return _lastIndex != -1 && _lastIndex != _session->GetIndex();
}

// The order matters to subscribers: during the ending event the session is still open, and by the
// ended event it has moved to _closedSession, so events tracked from either handler are stamped
// with it.
void TAnalytics::KillSession() {
  if (_analyticsDataDestroyed || !_session) return;
  _onSessionEnding.Raise();
  // _lastIndex is written only here and serves IsANewSession. _lastSessionIndex is also refreshed
  // by GetSessionIndex, so the two cannot be merged.
  _lastIndex = _lastSessionIndex = _session->GetIndex();
  _lastSessionTime = Now() - _session->GetStart();
  _session->EndSession();
  // The session was created over this store, so the write comes after EndSession to include what
  // ending it changed.
  _storage->Write();
  _closedSession = std::move(_session);
  _onSessionEnded.Raise();
}

void TAnalytics::OnApplicationPause(bool pauseState) {
  // A repeated state is ignored. Without this, a resume reported at startup, while _isPaused is
  // still false, would close the session the constructor just opened and start another.
  if (_analyticsDataDestroyed || pauseState == _isPaused) return;
  if (pauseState) {
    KillSession();
  } else {
    InitSession();
  }
  _isPaused = pauseState;
}

// While a session is open its index is read afresh; afterwards the last known value is returned,
// or 0 if there was none.
std::int64_t TAnalytics::GetSessionIndex() {
  if (_session) _lastSessionIndex = _session->GetIndex();
  return _lastSessionIndex;
}

// With a session begun at 1000 and the clock at 1045 this gives 45. After a pause at that moment
// it stays 45 until a new session opens, because KillSession stored the value.
std::int64_t TAnalytics::GetSessionTime() {
  if (_session) _lastSessionTime = Now() - _session->GetStart();
  return _lastSessionTime;
}

// Only the key's presence counts; the stored value is not read.
bool TAnalytics::HasSentInstallBefore() const { return _storage && _storage->HasKey(IsInstallSent); }

void TAnalytics::TrackInstall() {
  if (IsPhase2() || _analyticsDataDestroyed) return;
  _logger.Info("Tracking install.");
  SendEvent(GetEvent(EventType::Install, std::nullopt, std::nullopt, 0));
  // This marker is what keeps the next start from tracking the install again.
  _storage->SetBool(IsInstallSent, true, true);
}

void TAnalytics::TrackLogin() {
  if (IsPhase2() || _analyticsDataDestroyed) return;
  _logger.Info("Tracking login.");
  SendEvent(GetEvent(EventType::Login, std::nullopt, std::nullopt, 0));
  TrackPostLogin();
}

// Follows each login, and is sent again by ProcessNewIDFA when the advertising id changes.
void TAnalytics::TrackPostLogin() {
  if (IsPhase2() || _analyticsDataDestroyed) return;
  _logger.Info("Tracking post login.");
  AnalyticsStringMap payload;
  payload.Set("idfa", _config->IDFA);
  payload.Set("idfv", _config->IDFV);
  payload.Set("platform", PlatformName());
  payload.Set("app_version", _config->ApplicationVersion);
  payload.Set("sdk_version", std::string(AnalyticsServiceConsts::SdkVersion));
  payload.Set("v", std::string("1"));
  std::optional<Event> postLogin = GetEvent(EventType::Event, std::move(payload), std::string("post_login"), 0);
  // Without a compliance service the key is left out altogether, so a missing entry means unknown,
  // not refused. The value is the text "True" or "False", not a JSON boolean.
  if (postLogin && postLogin->p && _coreComplianceService) {
    postLogin->p->Set("idfa_authorized", std::string(_coreComplianceService->IsIDFAAccessAuthorized() ? "True" : "False"));
  }
  SendEvent(postLogin);
}

// Phase 2 is tested before the thread check so that a silenced call is not even queued. It is
// tested again when a queued call runs, because that call enters here from the top.
void TAnalytics::TrackEvent(std::string eventType, std::optional<AnalyticsStringMap> parameters) {
  if (IsPhase2()) return;
  // The lambda takes copies, not moved values, because the originals are still needed below when
  // the call stays on this thread.
  if (!OnMainThread("TrackEvent", [eventType, parameters](TAnalytics& self) mutable {
        self.TrackEvent(std::move(eventType), std::move(parameters));
      })) {
    return;
  }
  // Tested after the thread check, so a call queued before the data was destroyed but run
  // afterwards is dropped too.
  if (_analyticsDataDestroyed) return;
  _logger.Info("Tracking Event.");
  SendEvent(GetEvent(EventType::Event, std::move(parameters), eventType, 0));
}

void TAnalytics::TrackRevenue(std::int32_t amount, std::optional<AnalyticsStringMap> parameters) {
  if (IsPhase2()) return;
  if (!OnMainThread("TrackRevenue", [amount, parameters](TAnalytics& self) mutable {
        self.TrackRevenue(amount, std::move(parameters));
      })) {
    return;
  }
  if (_analyticsDataDestroyed) return;
  _logger.Info("Tracking Revenue.");
  SendEvent(CreateRevenueEvent(EventType::Revenue, amount, parameters));
}

std::optional<Event> TAnalytics::CreateServerRevenueEvent(std::int32_t amount,
                                                          const std::optional<AnalyticsStringMap>& parameters) {
  if (IsPhase2() || _analyticsDataDestroyed) return std::nullopt;
  _logger.Info("Creating Server Revenue Event.");
  return CreateRevenueEvent(EventType::ServerRevenue, amount, parameters);
}

std::optional<Event> TAnalytics::CreateRevenueEvent(EventType eventType, std::int32_t amount,
                                                    const std::optional<AnalyticsStringMap>& parameters) {
  if (IsPhase2() || _analyticsDataDestroyed) return std::nullopt;
  // Missing parameters become an empty map, so the factory receives a payload for revenue events
  // in either case.
  return GetEvent(eventType, parameters.value_or(AnalyticsStringMap{}), std::nullopt, amount);
}

void TAnalytics::TrackAttribution(std::string attributionId, std::optional<std::string> idfa,
                                  std::optional<std::string> userId, std::optional<std::string> idfv) {
  if (IsPhase2()) return;
  if (!OnMainThread("TrackAttribution", [attributionId, idfa, userId, idfv](TAnalytics& self) mutable {
        self.TrackAttribution(std::move(attributionId), std::move(idfa), std::move(userId), std::move(idfv));
      })) {
    return;
  }
  if (_analyticsDataDestroyed) return;
  _logger.Info("Tracking Attribution.");
  // The ids come from the caller, not from the configuration that the post-login event uses.
  SendEvent(GetAttributionEvent(attributionId, idfa, idfv), "Sending attribution: ");
}

std::optional<Event> TAnalytics::GetAttributionEvent(const std::string& attributionId,
                                                     const std::optional<std::string>& idfa,
                                                     const std::optional<std::string>& idfv) {
  if (IsPhase2()) return std::nullopt;
  AnalyticsStringMap payload;
  // The key is looked up for each event, so a field set by a provider applies to the attributions
  // tracked after it.
  payload.Set(GetAttributionIdField(), attributionId);
  payload.Set("idfa", idfa);
  payload.Set("idfv", idfv);
  payload.Set("platform", PlatformName());
  payload.Set("attr_platform", std::string());
  return GetEvent(EventType::Event, std::move(payload), std::string(AttributionEvents::EventName), 0);
}

// Acts only when an id is already configured and the new one is non-empty and different. With "A"
// configured, "B" is stored and reported through a post-login event; "A" again, an empty string,
// or no configured id ends in the warning.
void TAnalytics::ProcessNewIDFA(const std::string& idfa) {
  if (!idfa.empty() && _config->IDFA && *_config->IDFA != idfa) {
    _logger.Info("Processing IDFA changes...");
    _config->IDFA = idfa;
    TrackPostLogin();
    return;
  }
  _logger.Warn("New IDFA is not valid so cannot be processed.");
}

std::optional<Event> TAnalytics::GetEvent(EventType type, std::optional<AnalyticsStringMap> payload,
                                          const std::optional<std::string>& eventName, std::int32_t amount) {
  if (IsPhase2() || _analyticsDataDestroyed) return std::nullopt;
  // The open session is preferred; the one closed last covers events tracked between a pause and
  // the next resume.
  const Session* session = _session ? _session.get() : _closedSession.get();
  if (!session) {
    _logger.Warn("No analytics session has been opened; the event is dropped.");
    return std::nullopt;
  }
  return EventFactory::CreateEvent(*session, type, std::move(payload), eventName, amount, *_config);
}

void TAnalytics::SendEvent(const std::optional<Event>& anEvent, std::string_view what) {
  // Builders return an empty optional for a suppressed event, so their callers can pass the result
  // here unchecked.
  if (IsPhase2() || _analyticsDataDestroyed || !anEvent || !_buffer) return;
  // Purchase tokens and signatures travel in events; the log line shows them redacted.
  if (_logger.IsLoggable(Core::Logging::LogLevel::Info)) {
    _logger.Info(std::string(what) + sys::LogRedaction::RedactJson(EventJson::Serialize(*anEvent)));
  }
  _buffer->Send(*anEvent);
}

bool TAnalytics::HasPendingEvents() { return _buffer && _buffer->HasPendingEvents(); }

// The session goes first, while the buffer can still take events sent by the ending subscribers.
// The null checks cover an instance constructed in phase 2.
void TAnalytics::Terminate() {
  KillSession();
  if (_storage) _storage->Write();
  if (_buffer) _buffer->DestroyBuffer();
  DestroyAdapter();
}

void TAnalytics::DestroyAdapter() {
  if (IsPhase2() || _analyticsDataDestroyed) return;
  _logger.Info("Destroying scene adapter.");
  if (Adapters::ISceneAdapter* adapter = _adapter.Get()) adapter->RemoveListeners();
  if (_appLifeCycleAnalyticsEventSubscriber) _appLifeCycleAnalyticsEventSubscriber->Unregister();
  if (stavo::SceneObject* object = _object.Get()) stavo::Engine::Current().Destroy(*object);
}

void TAnalytics::DestroyAnalyticsData() {
  _logger.Warn("Analytics data will be destroyed");
  try {
    Terminate();
    // The store's last write must not put its files back after they are removed.
    if (_storage) _storage->WaitUntilWritten();
    const std::filesystem::path folder = Core::PathProvider::persistentDataPath();
    const std::string store(Filename);
    const std::string buffer(BufferFilename);
    // remove() returns false for a file that is not there, so names that were never created do no
    // harm; other failures throw and end in the catch below.
    for (const std::string& name : {store, store + ".signature", store + ".tmp", store + ".signature.tmp", buffer}) {
      std::filesystem::remove(folder / name);
    }
    // The SQLite buffer's database holds the same events, so do its log and a damaged copy kept aside.
    for (const std::string& database : {store + ".db", buffer + ".db"}) {
      for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(folder / (database + companion));
        // Builds names such as "tovel_analytics_buffer.db-wal.corrupt"; the empty companion stands
        // for the database file itself.
        std::filesystem::remove(folder / (database + companion + ".corrupt"));
      }
    }
    // Set last because KillSession and DestroyAdapter return early once it is true, so Terminate
    // would skip their work.
    _analyticsDataDestroyed = true;
  } catch (...) {
    _logger.Error("An error occured while deleting analytics data", std::current_exception());
  }
}

void TAnalytics::SetAttributionIdField(std::string field) {
  AttributionIdFieldHolder& holder = attributionIdField();
  // The test and the assignment share one lock, so of two threads setting a field at once exactly
  // one succeeds.
  const std::lock_guard guard(holder.lock);
  if (holder.field) {
    classLogger().Warn("Attribution Id Field cannot be sending twice.");
    return;
  }
  classLogger().Debug("Attribution ID Field changed to '{0}'", field);
  holder.field = std::move(field);
}

std::string TAnalytics::GetAttributionIdField() {
  AttributionIdFieldHolder& holder = attributionIdField();
  const std::lock_guard guard(holder.lock);
  // Returns a copy made under the lock, so the caller does not depend on the holder afterwards.
  return holder.field.value_or(std::string(DefaultAttributionIdField));
}

void TAnalytics::ResetAttributionIdField() {
  AttributionIdFieldHolder& holder = attributionIdField();
  const std::lock_guard guard(holder.lock);
  holder.field.reset();
}

bool TAnalytics::IsAttributionEvent(const Event* anEvent) {
  return anEvent && AttributionEvents::IsAttributionEvent(*anEvent);
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
