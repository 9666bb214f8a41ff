/*
 * Turns the assignment and event calls into JSON posts and reads the answers back into result
 * objects. A call checks its arguments, builds a list of entries, adds it to the body from NewBody
 * and hands that to Send; a callback then runs ReadResponse with the parser for that call. Bad
 * arguments end in a finished task holding InternalError, with nothing sent. The shorter overloads
 * end in the longest one, so the checks and the body live in one place for each kind of call.
 */
#include "Sdk/Services/Ulm/ULMService.h"

#include <exception>
#include <utility>

#include "Sdk/Core/Preconditions/MultiPreconditions.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Services/Common/Utils/ServiceUtils.h"
#include "Sdk/Services/Common/Utils/ServicesPreconditions.h"
#include "Sdk/Services/Ulm/ULMErrorCodes.h"
#include "Sdk/Services/Ulm/ULMResponseParsers.h"

namespace Qalvi::Qdk::Services::ULM {

using Common::ServiceClientJsonResult;
using Core::ErrorHandling::MultiPreconditions;
using Core::ErrorHandling::Preconditions;
using Core::Tasks::QTaskExtensions;
using Core::Util::LooseList;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;
using ServiceErrorInfo = Core::Util::ErrorInfo<ULMServiceError>;

namespace {

// Gives a refused call the same shape as an answered one: a completed task whose result carries
// InternalError and the message from the checks. Callers read the error from the result and need
// no separate path.
template <class TResult>
sys::Task<TResult> FailedAtOnce(const MultiPreconditions& checks) {
  return sys::Task<>::FromResult(
      TResult(std::make_shared<const ServiceErrorInfo>(ULMServiceError::InternalError, checks.ErrorMessage())));
}

// None becomes a null value while an empty map becomes an empty object, so the two stay distinct
// in the body.
sys::Object OptionalMap(const std::optional<ULMAttributes>& attributes) {
  if (!attributes) return sys::Object();
  auto map = std::make_shared<LooseMap>();
  for (const auto& [key, value] : *attributes) map->Set(key, sys::Object(value));
  return sys::Object(map);
}

// An environment that has no text is sent as null rather than failing the call.
sys::Object EnvironmentValue(ULMEnvironment environment) {
  const std::optional<std::string> text = EnvironmentText(environment);
  return text ? sys::Object(*text) : sys::Object();
}

// Leaves the key out altogether, unlike appId or attributes, which are written as null when none.
void SetUnlessEmpty(LooseMap& body, const std::string& key, const ULMText& text) {
  if (text && !text->empty()) body.Set(key, sys::Object(*text));
}

// A top-level "error" object fails the call with that error; a parser that throws gives
// ImplementationError.
template <class TResult, class Parser>
TResult ReadResponse(const ServiceClientJsonResult& content, Parser parser) {
  return Common::ServiceUtils::ExtractResponse(
      content, ULMServiceErrorTable(), ULMServiceError::Unknown, ULMServiceError::ImplementationError,
      [&](const LooseMapPtr& response) -> TResult {
        // The try spans the null check, the error lookup and the parser, so that a throw in any of
        // them becomes an ImplementationError result rather than an exception.
        try {
          if (!response) throw sys::Exception("The response holds no object.");
          // Looked for before the parser runs, since an answer such as
          // {"error":{"code":"BAD_GATEWAY","message":"m"}} has no "data" and would otherwise come
          // out as ImplementationError instead of BadGateway.
          if (const LooseMapPtr error = TopLevelError(*response)) {
            return TResult(ParseErrorObject(*error, ULMServiceError::Unknown));
          }
          return parser(*response);
        } catch (...) {
          // The message is the same fixed text for each cause, so the exception is kept with the
          // error to tell them apart.
          return TResult(std::make_shared<const ServiceErrorInfo>(ULMServiceError::ImplementationError,
                                                                  "Unexpected response.", nullptr,
                                                                  std::current_exception()));
        }
      },
      [](std::shared_ptr<const ServiceErrorInfo> errorInfo) { return TResult(std::move(errorInfo)); });
}

}  // namespace

ULMService::ULMService(std::shared_ptr<Common::ServiceClientBase> serviceClient, Common::ServicesSettingsPtr settings,
                       std::shared_ptr<Core::Platform::DeviceInfoBase> deviceInfo)
    : _serviceClient(std::move(serviceClient)), _settings(std::move(settings)), _deviceInfo(std::move(deviceInfo)) {
  // Construction goes on after a failed check, so later uses of _settings test it for null first.
  // deviceInfo is not checked here; NewBody copes without it.
  Preconditions::NotNull(_serviceClient, "serviceClient");
  Preconditions::NotNull(_settings, "settings");
}

sys::Task<AssignmentsResult> ULMService::Assignments(const ULMExperiments& experiments,
                                                     const std::optional<ULMAttributes>& attributes, ULMUser user,
                                                     const ULMText& clientIp) {
  return Assignments(experiments, attributes, user, ULMEnvironment::Production, false, clientIp);
}

sys::Task<AssignmentsResult> ULMService::Assignments(const ULMExperiments& experiments,
                                                     const std::optional<ULMAttributes>& attributes, ULMUser user,
                                                     ULMEnvironment environment, bool includeGamewideExperiments,
                                                     const ULMText& clientIp) {
  return Assignments(experiments, attributes, user, environment, includeGamewideExperiments,
                     _settings ? _settings->QalviAppId() : std::nullopt, std::nullopt, std::nullopt, clientIp);
}

sys::Task<AssignmentsResult> ULMService::Assignments(const ULMExperiments& experiments,
                                                     const std::optional<ULMAttributes>& attributes, ULMUser user,
                                                     ULMEnvironment environment, bool includeGamewideExperiments,
                                                     const ULMText& appId, std::optional<Core::Util::Snid> snid,
                                                     const ULMText& userId, const ULMText& clientIp) {
  MultiPreconditions checks;
  checks.NotNullStruct(experiments, "experiments");
  Common::ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _serviceClient, user);
  // Must come before the loop, which dereferences experiments. A none list ends here, while an
  // empty list passes and is sent.
  if (!checks.IsSuccessful()) return FailedAtOnce<AssignmentsResult>(checks);

  auto assignments = std::make_shared<LooseList>();
  for (const std::string& experiment : *experiments) {
    // An empty name drops just that entry: {"x", "", "y"} sends x and y. If all names are empty
    // the call still goes out, with an empty list.
    if (!Preconditions::True(!experiment.empty(), "!string.IsNullOrEmpty(experiment)")) continue;
    auto entry = std::make_shared<LooseMap>();
    entry->Set("experiment", sys::Object(experiment));
    assignments->push_back(sys::Object(entry));
  }
  // Keys appear in the JSON in the order they are set, so the ones below follow the four from
  // NewBody.
  LooseMapPtr body = NewBody(appId, user);
  body->Set("assignments", sys::Object(assignments));
  body->Set("environment", EnvironmentValue(environment));
  body->Set("includeGamewideExperiments", sys::Object(includeGamewideExperiments));
  body->Set("attributes", OptionalMap(attributes));
  // The enum goes out as its 32-bit number, for example 47 for QisGameAccount; without a snid the
  // key is absent.
  if (snid) body->Set("snId", sys::Object(static_cast<std::int64_t>(static_cast<std::int32_t>(*snid))));
  SetUnlessEmpty(*body, "userId", userId);
  SetUnlessEmpty(*body, "client-ip", clientIp);

  // The callback captures nothing, so reading the answer touches neither this service nor the
  // arguments.
  return QTaskExtensions::CallbackOrForwardErrors(
      Send("optimize/v3/assignments", std::move(body)), [](const sys::Task<ServiceClientJsonResult>& request) {
        return ReadResponse<AssignmentsResult>(request.Result(), ParseAssignmentsResponse);
      });
}

sys::Task<LogEventsResult> ULMService::LogEvents(const ULMEvents& events, ULMUser user, const ULMText& clientIp) {
  return LogEvents(events, user, ULMEnvironment::Production, clientIp);
}

sys::Task<LogEventsResult> ULMService::LogEvents(const ULMEvents& events, ULMUser user, ULMEnvironment environment,
                                                 const ULMText& clientIp) {
  MultiPreconditions checks;
  checks.NotNullStruct(events, "events");
  Common::ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _serviceClient, user);
  if (!checks.IsSuccessful()) return FailedAtOnce<LogEventsResult>(checks);

  auto entries = std::make_shared<LooseList>();
  for (const auto& event : *events) {
    // A null pointer in the list is skipped and the other events are still sent.
    if (!Preconditions::NotNull(event, "ulmEvent")) continue;
    auto entry = std::make_shared<LooseMap>();
    // An event whose constructor checks failed is not skipped: its members are none, so it goes
    // out with null for experiment, type, eventPayload and attributes.
    entry->Set("experiment", event->Experiment() ? sys::Object(*event->Experiment()) : sys::Object());
    entry->Set("type", event->Type() ? sys::Object(EventTypeText(*event->Type())) : sys::Object());
    entry->Set("eventPayload", event->Payload() ? sys::Object(*event->Payload()) : sys::Object());
    entry->Set("attributes", OptionalMap(event->Attributes()));
    entries->push_back(sys::Object(entry));
  }
  LooseMapPtr body = NewBody(_settings ? _settings->QalviAppId() : std::nullopt, user);
  body->Set("environment", EnvironmentValue(environment));
  body->Set("events", sys::Object(entries));
  SetUnlessEmpty(*body, "client-ip", clientIp);

  return QTaskExtensions::CallbackOrForwardErrors(
      Send("optimize/v3/events", std::move(body)), [](const sys::Task<ServiceClientJsonResult>& request) {
        return ReadResponse<LogEventsResult>(request.Result(), ParseLogEventsResponse);
      });
}

LooseMapPtr ULMService::NewBody(const ULMText& appId, const ULMUser& user) const {
  const Common::ServiceSessionPtr session = _serviceClient->Session();
  // The caller's user wins over the session's; with neither, a default Qid is sent. A session of
  // player 42 and no user argument gives "qid":"42".
  const Common::Qid qid = user ? *user : (session ? session->Qid() : Common::Qid());
  auto body = std::make_shared<LooseMap>();
  body->Set("appId", appId ? sys::Object(*appId) : sys::Object());
  // A service built without device info reports ClientId::Unknown.
  const std::int32_t clientId = _deviceInfo ? static_cast<std::int32_t>(_deviceInfo->ClientId())
                                            : static_cast<std::int32_t>(Core::Util::ClientId::Unknown);
  body->Set("clientId", sys::Object(static_cast<std::int64_t>(clientId)));
  body->Set("debug", sys::Object(false));
  body->Set("qid", sys::Object(qid.ToString()));
  return body;
}

sys::Task<ServiceClientJsonResult> ULMService::Send(const char* path, LooseMapPtr body) const {
  return Common::ServiceUtils::CallbackDisposeRequestOnSuccess(
      _serviceClient->RequestJson(std::string(path), Core::Net::WebMethod::Post, std::move(body)));
}

}  // namespace Qalvi::Qdk::Services::ULM
