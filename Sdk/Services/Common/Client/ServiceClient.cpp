#include "Sdk/Services/Common/Client/ServiceClient.h"

#include "Base/LogRedaction.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Services/Common/Client/PbrError.h"
#include "Sdk/Services/Common/Utils/GzipCompression.h"
#include "Sdk/Services/Common/Utils/JsonText.h"
#include "Sdk/Services/Common/Utils/LoggableData.h"

namespace Qalvi::Qdk::Services::Common {

namespace {

using Core::ErrorHandling::Preconditions;
using Core::Net::ByteArray;
using Core::Net::WebResult;
using Core::QLogger::LogLevel;
using Core::Tasks::QTaskExtensions;
using ServiceClientLog = Core::QLogger::Log<ServiceClient>;

constexpr std::string_view kAccountNotFound = "qis.account.accountnotfound";

std::string Invariant(std::int64_t value) { return Core::Util::StringUtil::ToStringInvariant(value); }

std::string LoggableJson(const sys::Object& loggable) {
  try {
    return ServiceUtils::ToJsonText(loggable);
  } catch (...) {
    return "null";
  }
}

// The body to send, and whether it went out compressed.
struct PreparedBody {
  std::optional<ByteArray> bytes;
  bool compressed = false;
};

PreparedBody PrepareBody(Core::Net::WebMethod method, const RequestText& jsonStr,
                         std::optional<std::uint32_t> minimumLength) {
  PreparedBody body;
  if (method == Core::Net::WebMethod::Get || !jsonStr) return body;
  body.bytes = Core::Net::Utf8Bytes(*jsonStr);
  if (!minimumLength || body.bytes->size() < *minimumLength) return body;
  try {
    ByteArray compressed = ServiceUtils::GzipCompress(*body.bytes);
    if (compressed.size() < body.bytes->size()) {
      body.bytes = std::move(compressed);
      body.compressed = true;
    }
  } catch (...) {
    ServiceClientLog::Warn(std::current_exception(), "Could not compress the request body; sending it as it is.");
  }
  return body;
}

// What the completion handler needs of its request; nothing of the client.
struct PendingCall {
  sys::TaskCompletionSource<ServiceClientTextResult> completion;
  std::shared_ptr<Core::Net::WebRequestBase> request;
  std::string uri;
  std::int32_t id = 0;
  bool allowNullResponses = false;
};

void Complete(PendingCall call, const sys::Task<WebResult>& send, bool timedOut) {
  if (send.IsFaulted()) {
    ServiceClientLog::Info(send.FirstException(), "Response #{1} - Service Call to {0} resulted in an exception.", call.uri,
              call.id);
    call.completion.TrySetException(send.FirstException());
    return;
  }
  if (timedOut) {
    ServiceClientLog::Info("Response #{1} - Service Call to {0} timed out.", call.uri, call.id);
    call.completion.TrySetResult(
        ServiceClientTextResult(TransportError::Timeout, call.request, nullptr, std::nullopt, nullptr, true));
    return;
  }
  if (send.IsCanceled()) {
    ServiceClientLog::Info("Response #{1} - Service Call to {0} was canceled.", call.uri, call.id);
    call.completion.TrySetResult(ServiceClientTextResult(TransportError::Unknown, call.request, nullptr,
                                                         "Web request canceled.", nullptr, false));
    return;
  }
  const WebResult& webResult = send.Result();
  const auto& response = webResult.Response();
  if (ServiceClientLog::Instance().IsEnabled(LogLevel::Info)) {
    ServiceClientLog::Info("Response #{2} - Service Call to {0} completed: {1}", call.uri,
              LoggableJson(ServiceUtils::SanitizedLoggableData(response)), call.id);
  }
  const bool succeeded = webResult.IsSuccessful();
  const bool hasText = response && response->Text();
  if (succeeded && (hasText || call.allowNullResponses)) {
    ServiceClientLog::Trace("Response succeeded!");
    call.completion.TrySetResult(
        ServiceClientTextResult(hasText ? response->Text() : std::optional<std::string>(), call.request, response));
    return;
  }
  ServiceClientLog::Trace("Response failed!");
  const char* message =
      succeeded ? "Response text is null, which is not allowed by ServicesSettings." : "Web request error.";
  call.completion.TrySetResult(ServiceClientTextResult(TransportError::InternalError, call.request, response, message,
                                                       webResult.ErrorInfo(), webResult.IsRetryable()));
}

}  // namespace

ServiceClient::ServiceClient(std::shared_ptr<Core::Net::WebClientBase> webClient, ServicesSettingsPtr settings,
                             std::shared_ptr<Core::Platform::DeviceInfoBase> deviceInfo)
    : deviceInfo_(std::move(deviceInfo)) {
  const bool hasWebClient = Preconditions::NotNull(webClient, "webClient");
  const bool hasSettings = Preconditions::NotNull(settings, "settings");
  if (hasWebClient && hasSettings) {
    webClient_ = std::move(webClient);
    settings_ = std::move(settings);
  }
  readySubscription_ = AddReadyHandler([this](ServiceClientBase&) { HandleServiceSessionReady(); });
}

ServiceClient::~ServiceClient() = default;

ServicesSettingsPtr ServiceClient::Settings() const {
  if (!Preconditions::False(disposed_, "disposed")) return nullptr;
  return settings_;
}

TextTask ServiceClient::DoRequest(const ServiceUri& uri, WebMethod method, RequestText jsonStr,
                                  ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                  RequestHeaders headers) {
  Core::Net::StringMap sent = headers ? std::move(*headers) : Core::Net::StringMap();
  const ServicesSettingsPtr appSettings = overrideSettings ? overrideSettings : Settings();
  sent.Set("app-id", appSettings ? appSettings->QalviAppId().value_or("") : "");
  if (IsInternalAuth()) sent.Set("auth-type", "app");
  const ServiceSessionPtr session = overrideSession ? overrideSession : Session();
  if (session && session->HasToken() && !IsInternalAuth()) sent.Set("Authorization", "token " + *session->Token());

  const std::int32_t requestId = currentRequestId_;
  const std::weak_ptr<ServiceClientBase> weakSelf = weak_from_this();
  return QTaskExtensions::CallbackOrForwardErrors(
      DoSimpleRequest(uri, method, std::move(jsonStr), std::move(sent), std::move(overrideSettings)),
      [weakSelf, requestId](const TextTask& ended) {
        const ServiceClientTextResult& result = ended.Result();
        if (const auto self = std::static_pointer_cast<ServiceClient>(weakSelf.lock())) {
          self->CheckSessionExpiry(requestId, result);
        }
        return result;
      });
}

TextTask ServiceClient::DoSimpleRequest(const ServiceUri& uri, WebMethod method, RequestText jsonStr,
                                        RequestHeaders headers, ServicesSettingsPtr overrideSettings) {
  const ServicesSettingsPtr settings = overrideSettings ? overrideSettings : Settings();
  // A client made without web client or settings cannot send; answer instead of failing on none.
  if (!Preconditions::True(webClient_ && settings, "Service Client has no web client or settings")) {
    return sys::Task<>::FromResult(ServiceClientTextResult(TransportError::PreconditionFailed, nullptr, nullptr,
                                                           "Service Client is not initialized", nullptr, false));
  }
  std::string path = uri.value_or("");
  if (path.starts_with('/')) path.erase(0, 1);

  PreparedBody body = PrepareBody(method, jsonStr, settings->MinimumCompressionLength());
  const bool hasBody = body.bytes.has_value();
  const auto request =
      webClient_->CreateRequest(method, settings->QalviServiceUrl().value_or("") + path, std::move(body.bytes));
  if (!request) {
    return sys::Task<>::FromResult(ServiceClientTextResult(TransportError::InternalError, nullptr, nullptr,
                                                           "The web client made no request.", nullptr, false));
  }
  Core::Net::StringMap& requestHeaders = request->Headers();
  if (hasBody) requestHeaders.Set("Content-Type", "application/json");
  if (headers) {
    for (const auto& [name, value] : *headers) requestHeaders.Set(name, value);
  }
  if (body.compressed) {
    if (requestHeaders.Contains("Content-Encoding"))
      ServiceClientLog::Warn("Overwriting the provided Content-Encoding headers with gzip.");
    requestHeaders.Set("Content-Encoding", "gzip");
  }
  if (!requestHeaders.Contains("app-id")) requestHeaders.Set("app-id", settings->QalviAppId().value_or(""));
  const Core::Util::ClientId clientId = deviceInfo_ ? deviceInfo_->ClientId() : Core::Util::ClientId::Unknown;
  requestHeaders.Set("client-id", Invariant(static_cast<std::int32_t>(clientId)));
  if (QtAppLoadId()) requestHeaders.Set("Qt-App-Load-Id", Invariant(*QtAppLoadId()));

  const std::int32_t id = currentRequestId_++;
  if (ServiceClientLog::Instance().IsEnabled(LogLevel::Info)) {
    ServiceClientLog::Info("Request #{2} - Service Call to {0}: {1}", path,
              LoggableJson(ServiceUtils::SanitizedLoggableData(request)), id);
  }
  PendingCall call{{}, request, path, id, settings_ && settings_->AllowNullHttpResponses()};
  const sys::Task<ServiceClientTextResult> answer = call.completion.GetTask();
  QTaskExtensions::CallbackWithTimeout(
      request->Send(), [call](const sys::Task<WebResult>& send, bool timedOut) { Complete(call, send, timedOut); },
      settings->ServiceTimeoutTimeSpan(), settings->ThreadDispatcher());
  return answer;
}

void ServiceClient::Dispose(bool disposing) {
  if (disposing && !disposed_) {
    disposed_ = true;
    if (readySubscription_) RemoveReadyHandler(*readySubscription_);
    readySubscription_.reset();
  }
  ServiceClientCommon::Dispose(disposing);
}

void ServiceClient::HandleServiceSessionReady() {
  isSessionValid_ = true;
  sessionRestoredRequestId_ = currentRequestId_;
}

void ServiceClient::CheckSessionExpiry(std::int32_t requestId, const ServiceClientTextResult& result) {
  if (!isSessionValid_ || requestId < sessionRestoredRequestId_) return;
  const auto& response = result.Response();
  if (!response || response->Status() != 403) return;
  bool lost = false;
  switch (PbrErrorUtils::GetPbrError(*response)) {
    case PbrError::AuthExpired:
    case PbrError::AuthInvalidated:
    case PbrError::NetworkTokenInvalid:
      lost = true;
      break;
    case PbrError::AuthException: {
      const auto message = response->GetHeader(std::string(PbrErrorUtils::ErrorMessageHeader));
      lost = message && Core::Net::LowerAscii(*message) == kAccountNotFound;
      break;
    }
    default:
      break;
  }
  if (!lost) return;
  isSessionValid_ = false;
  RaiseSessionExpired();
}

std::string ServiceClient::CurlCall(Core::Net::WebRequestBase& request, const std::optional<std::string>& json,
                                    bool includeCurlCommand) {
  // Single quotes: this system runs on no platform whose shell wants double ones.
  constexpr char quote = '\'';
  std::string text = includeCurlCommand ? "curl " : "";
  text += "-i -X " + Core::Net::WebMethodVerb(request.Method());
  for (const auto& [name, value] : request.Headers()) {
    const std::string shown =
        sys::LogRedaction::IsSecretName(name) ? std::string(sys::LogRedaction::RedactedText) : value;
    text += std::string(" -H ") + quote + name + ":" + shown + quote;
  }
  if (json) text += std::string(" -d ") + quote + sys::LogRedaction::RedactJson(*json) + quote;
  return text + " " + request.Url();
}

}  // namespace Qalvi::Qdk::Services::Common
