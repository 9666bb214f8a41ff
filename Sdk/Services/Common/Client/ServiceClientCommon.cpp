#include "Sdk/Services/Common/Client/ServiceClientCommon.h"

#include "Sdk/Core/Preconditions/MultiPreconditions.h"
#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Tasks/QTaskExtensions.h"
#include "Sdk/Services/Common/Session/ServiceClientJwt.h"
#include "Sdk/Services/Common/Utils/JsonText.h"

namespace Qalvi::Qdk::Services::Common {

namespace {

using Core::ErrorHandling::MultiPreconditions;
using Core::ErrorHandling::Preconditions;
using Core::Tasks::QTaskExtensions;
using ServiceClientCommonLog = Core::QLogger::Log<ServiceClientCommon>;

constexpr const char* kDisposedOrNoUri = "Service Client is disposed or uri is null";
constexpr const char* kDisposed = "Service Client is disposed";

TextTask PreconditionFailure(const char* message) {
  return sys::Task<>::FromResult(
      ServiceClientTextResult(TransportError::PreconditionFailed, nullptr, nullptr, message, nullptr, false));
}

JsonTask JsonPreconditionFailure(const char* message) {
  return sys::Task<>::FromResult(
      ServiceClientJsonResult(TransportError::PreconditionFailed, nullptr, nullptr, message, nullptr, false));
}

// Check A: not disposed, and a path.
bool PassesDisposedAndUri(bool disposed, const ServiceUri& uri) {
  MultiPreconditions checks;
  checks.False(disposed, "disposed");
  checks.NotNull(uri, "uri");
  return checks.IsSuccessful();
}

// Check B: the same with the messages of the header forms.
bool PassesDisposedAndUriWithHeaders(bool disposed, const ServiceUri& uri) {
  MultiPreconditions checks;
  checks.False(disposed, "Service Client is disposed");
  checks.NotNull(uri, "Uri is null");
  return checks.IsSuccessful();
}

// Check C: not disposed.
bool PassesDisposed(bool disposed) { return Preconditions::False(disposed, "disposed"); }

ServiceClientJsonResult ToJsonResult(const ServiceClientTextResult& text) {
  if (!text.PeekSuccessful()) {
    return ServiceClientJsonResult(text.PeekErrorInfo(), text.Request(), text.Response(), text.IsRetryable());
  }
  text.PreventUncheckedError();
  Core::Util::LooseMapPtr map = text.ResponseValue() ? ServiceUtils::ParseJsonObject(*text.ResponseValue()) : nullptr;
  if (!map) {
    return ServiceClientJsonResult(TransportError::CouldNotDeserializeResponse, text.Request(), text.Response(),
                                   std::nullopt, nullptr, false);
  }
  return ServiceClientJsonResult(std::move(map), text.Request(), text.Response());
}

// A faulted or canceled text task passes on unchanged.
JsonTask ParsedAsJson(const TextTask& textTask) {
  return QTaskExtensions::CallbackOrForwardErrors(textTask,
                                                  [](const TextTask& ended) { return ToJsonResult(ended.Result()); });
}

// None for no map; a map that cannot be written is logged and answers false.
bool TrySerialize(const RequestParams& requestParams, RequestText& jsonStr) {
  if (!requestParams) return true;
  try {
    jsonStr = ServiceUtils::ToJsonText(sys::Object(requestParams));
    return true;
  } catch (...) {
    ServiceClientCommonLog::Error(std::current_exception(), "Request param serialization error");
    return false;
  }
}

TextTask SerializationFailure() {
  return sys::Task<>::FromResult(ServiceClientTextResult(TransportError::CouldNotSerializeRequest, nullptr, nullptr,
                                                         std::nullopt, nullptr, false));
}

sys::Task<JwtLoginResult> FinishJwtLogin(std::shared_ptr<ServiceClientBase> client,
                                         sys::Task<SessionFromJwtResult> sessionTask) {
  const SessionFromJwtResult outcome = co_await sessionTask;
  const bool succeeded = outcome.IsSuccessful();
  ServiceClientCommonLog::Debug("SetSessionFromJwt Succeeded: {0}", succeeded);
  if (succeeded) {
    client->SetSession(outcome.SuccessValue());
    co_return JwtLoginResult::Success();
  }
  ServiceClientCommonLog::Error("SetSessionFromJwt Error: {0}", outcome.ErrorInfo()->ToString());
  co_return JwtLoginResult::Error(outcome.ErrorInfo());
}

}  // namespace

ServiceClientCommon::ServiceClientCommon() : waitForReadySrc_(sys::TaskCompletionSource<bool>()) {}

ServiceClientCommon::~ServiceClientCommon() = default;

JsonTask ServiceClientCommon::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                          ServicesSettingsPtr overrideSettings) {
  return RequestJson(uri, method, std::move(requestParams), ServiceSessionPtr(), std::move(overrideSettings));
}

JsonTask ServiceClientCommon::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                          ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposedAndUri(disposed_, uri)) return JsonPreconditionFailure(kDisposedOrNoUri);
  return ParsedAsJson(
      RequestString(uri, method, std::move(requestParams), std::move(overrideSession), std::move(overrideSettings)));
}

JsonTask ServiceClientCommon::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                          ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                          RequestHeaders headers) {
  if (!PassesDisposedAndUriWithHeaders(disposed_, uri)) return JsonPreconditionFailure(kDisposedOrNoUri);
  return ParsedAsJson(RequestString(uri, method, std::move(requestParams), std::move(overrideSession),
                                    std::move(overrideSettings), std::move(headers)));
}

JsonTask ServiceClientCommon::RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request,
                                                    ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposed(disposed_)) return JsonPreconditionFailure(kDisposed);
  return ParsedAsJson(
      DoRequest(uri, method, std::move(request), ServiceSessionPtr(), std::move(overrideSettings), std::nullopt));
}

TextTask ServiceClientCommon::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                            ServicesSettingsPtr overrideSettings) {
  return RequestString(uri, method, std::move(requestParams), ServiceSessionPtr(), std::move(overrideSettings));
}

TextTask ServiceClientCommon::RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                            ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposedAndUri(disposed_, uri)) return PreconditionFailure(kDisposedOrNoUri);
  return DoRequest(uri, method, std::move(request), ServiceSessionPtr(), std::move(overrideSettings), std::nullopt);
}

TextTask ServiceClientCommon::RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                            ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposedAndUri(disposed_, uri)) return PreconditionFailure(kDisposedOrNoUri);
  return DoRequest(uri, method, std::move(request), std::move(overrideSession), std::move(overrideSettings),
                   std::nullopt);
}

TextTask ServiceClientCommon::RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                            ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                            RequestHeaders headers) {
  if (!PassesDisposedAndUriWithHeaders(disposed_, uri)) return PreconditionFailure(kDisposedOrNoUri);
  return DoRequest(uri, method, std::move(request), std::move(overrideSession), std::move(overrideSettings),
                   std::move(headers));
}

TextTask ServiceClientCommon::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                            ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposedAndUri(disposed_, uri)) return PreconditionFailure(kDisposedOrNoUri);
  return DoRequest(uri, method, std::move(requestParams), std::move(overrideSession), std::move(overrideSettings),
                   std::nullopt);
}

TextTask ServiceClientCommon::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                            ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                            RequestHeaders headers) {
  if (!PassesDisposedAndUriWithHeaders(disposed_, uri)) return PreconditionFailure(kDisposedOrNoUri);
  return DoRequest(uri, method, std::move(requestParams), std::move(overrideSession), std::move(overrideSettings),
                   std::move(headers));
}

TextTask ServiceClientCommon::SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                                  RequestHeaders headers, ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposedAndUri(disposed_, uri)) return PreconditionFailure(kDisposedOrNoUri);
  RequestText jsonStr;
  if (!TrySerialize(requestParams, jsonStr)) return SerializationFailure();
  return DoSimpleRequest(uri, method, std::move(jsonStr), std::move(headers), std::move(overrideSettings));
}

TextTask ServiceClientCommon::SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestText jsonStr,
                                                  RequestHeaders headers, ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposedAndUri(disposed_, uri)) return PreconditionFailure(kDisposedOrNoUri);
  return DoSimpleRequest(uri, method, std::move(jsonStr), std::move(headers), std::move(overrideSettings));
}

JsonTask ServiceClientCommon::SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                                RequestHeaders headers, ServicesSettingsPtr overrideSettings) {
  if (!PassesDisposed(disposed_)) return JsonPreconditionFailure(kDisposed);
  return ParsedAsJson(
      SimpleRequestString(uri, method, std::move(requestParams), std::move(headers), std::move(overrideSettings)));
}

TextTask ServiceClientCommon::DoRequest(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                        ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                        RequestHeaders headers) {
  RequestText jsonStr;
  if (!TrySerialize(requestParams, jsonStr)) return SerializationFailure();
  return DoRequest(uri, method, std::move(jsonStr), std::move(overrideSession), std::move(overrideSettings),
                   std::move(headers));
}

sys::Task<bool> ServiceClientCommon::WaitForReady() {
  if (!PassesDisposed(disposed_) || !waitForReadySrc_) return {};
  return waitForReadySrc_->GetTask();
}

void ServiceClientCommon::SetInternalAuth() {
  if (!PassesDisposed(disposed_)) return;
  isInternalAuth_ = true;
}

void ServiceClientCommon::SetSession(ServiceSessionPtr session) {
  if (!PassesDisposed(disposed_)) return;
  session_ = std::move(session);
  if (!session_) return;
  if (waitForReadySrc_ && !waitForReadySrc_->GetTask().IsCompleted() && HasUserAuth()) {
    waitForReadySrc_->TrySetResult(true);
  }
  BroadcastIfReady();
  std::weak_ptr<ServiceClientBase> weakSelf = weak_from_this();
  session_->TokenSet().Subscribe([weakSelf](ServiceSession&) {
    const auto self = std::static_pointer_cast<ServiceClientCommon>(weakSelf.lock());
    if (self && !self->disposed_) self->BroadcastIfReady();
  });
}

sys::Task<JwtLoginResult> ServiceClientCommon::SetSessionFromJwt(const std::optional<std::string>& jwt) {
  ServiceClientCommonLog::Debug("SetSessionFromJwt called");
  if (!serviceClientJwt_) serviceClientJwt_ = std::make_unique<ServiceClientJwt>(weak_from_this());
  return FinishJwtLogin(shared_from_this(), serviceClientJwt_->SessionFromJwt(jwt, std::nullopt));
}

void ServiceClientCommon::SetQtAppLoadId(std::optional<std::int64_t> qtAppLoadId) {
  if (!PassesDisposed(disposed_)) return;
  qtAppLoadId_ = qtAppLoadId;
}

bool ServiceClientCommon::HasUserAuth() const {
  if (!PassesDisposed(disposed_)) return false;
  return session_ && session_->HasToken() && !isInternalAuth_;
}

bool ServiceClientCommon::HasInternalAuth() const {
  if (!PassesDisposed(disposed_)) return false;
  return isInternalAuth_;
}

ServiceSessionPtr ServiceClientCommon::Session() const {
  if (!PassesDisposed(disposed_)) return nullptr;
  return session_;
}

sys::SubscriptionId ServiceClientCommon::AddReadyHandler(ClientHandler handler) {
  if (!PassesDisposed(disposed_)) return {};
  return ready_.Subscribe(std::move(handler));
}

bool ServiceClientCommon::RemoveReadyHandler(sys::SubscriptionId id) {
  if (!PassesDisposed(disposed_)) return false;
  return ready_.Unsubscribe(id);
}

void ServiceClientCommon::Dispose(bool disposing) {
  if (disposed_) return;
  disposed_ = true;
  if (disposing) waitForReadySrc_.reset();
}

void ServiceClientCommon::BroadcastIfReady() {
  const bool ready = HasUserAuth();
  if (ready && ready_.Count() > 0) ready_.Raise(*this);
  if (!waitForReadySrc_) return;
  const bool settled = waitForReadySrc_->GetTask().IsCompleted();
  if (!settled && ready) {
    waitForReadySrc_->TrySetResult(true);
  } else if (settled && !ready) {
    waitForReadySrc_ = sys::TaskCompletionSource<bool>();
  }
}

}  // namespace Qalvi::Qdk::Services::Common
