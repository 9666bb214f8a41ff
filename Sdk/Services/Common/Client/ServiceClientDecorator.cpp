#include "Sdk/Services/Common/Client/ServiceClientDecorator.h"

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Qdk::Services::Common {

using Core::ErrorHandling::Preconditions;

namespace {

constexpr const char* kNoDecoratedClient = "decoratedInstance";

}  // namespace

ServiceClientDecorator::ServiceClientDecorator(std::shared_ptr<ServiceClientBase> decoratedInstance,
                                               ServicesSettingsPtr settings) {
  if (!Preconditions::NotNull(decoratedInstance, kNoDecoratedClient)) return;
  decorated_ = std::move(decoratedInstance);
  settings_ = std::move(settings);
}

template <class Answer, class Call>
Answer ServiceClientDecorator::Forward(Call&& call) const {
  if (Preconditions::NotNull(decorated_, kNoDecoratedClient)) return call(*decorated_);
  using Result = std::decay_t<decltype(std::declval<Answer>().Result())>;
  return sys::Task<>::FromResult(
      Result(TransportError::PreconditionFailed, nullptr, nullptr, "No decorated service client", nullptr, false));
}

ServicesSettingsPtr ServiceClientDecorator::Chosen(ServicesSettingsPtr overrideSettings) const {
  return overrideSettings ? overrideSettings : Settings();
}

JsonTask ServiceClientDecorator::RequestJson(const ServiceUri& uri, WebMethod method) {
  return RequestJson(uri, method, RequestParams(), ServicesSettingsPtr());
}

JsonTask ServiceClientDecorator::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams) {
  return RequestJson(uri, method, std::move(requestParams), ServicesSettingsPtr());
}

JsonTask ServiceClientDecorator::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                             ServicesSettingsPtr overrideSettings) {
  return Forward<JsonTask>([&](ServiceClientBase& client) {
    return client.RequestJson(uri, method, std::move(requestParams), Chosen(std::move(overrideSettings)));
  });
}

JsonTask ServiceClientDecorator::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                             ServiceSessionPtr overrideSession) {
  return RequestJson(uri, method, std::move(requestParams), std::move(overrideSession), ServicesSettingsPtr());
}

JsonTask ServiceClientDecorator::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                             ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings) {
  return Forward<JsonTask>([&](ServiceClientBase& client) {
    return client.RequestJson(uri, method, std::move(requestParams), std::move(overrideSession),
                              Chosen(std::move(overrideSettings)));
  });
}

JsonTask ServiceClientDecorator::RequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                             ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                             RequestHeaders headers) {
  return Forward<JsonTask>([&](ServiceClientBase& client) {
    return client.RequestJson(uri, method, std::move(requestParams), std::move(overrideSession),
                              Chosen(std::move(overrideSettings)), std::move(headers));
  });
}

JsonTask ServiceClientDecorator::RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request) {
  return RequestJsonWithString(uri, method, std::move(request), ServicesSettingsPtr());
}

JsonTask ServiceClientDecorator::RequestJsonWithString(const ServiceUri& uri, WebMethod method, RequestText request,
                                                       ServicesSettingsPtr overrideSettings) {
  return Forward<JsonTask>([&](ServiceClientBase& client) {
    return client.RequestJsonWithString(uri, method, std::move(request), Chosen(std::move(overrideSettings)));
  });
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams) {
  return RequestString(uri, method, std::move(requestParams), ServicesSettingsPtr());
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                               ServicesSettingsPtr overrideSettings) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.RequestString(uri, method, std::move(requestParams), Chosen(std::move(overrideSettings)));
  });
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method) {
  return RequestString(uri, method, RequestText(), ServicesSettingsPtr());
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestText request) {
  return RequestString(uri, method, std::move(request), ServicesSettingsPtr());
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                               ServicesSettingsPtr overrideSettings) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.RequestString(uri, method, std::move(request), Chosen(std::move(overrideSettings)));
  });
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                               ServiceSessionPtr overrideSession,
                                               ServicesSettingsPtr overrideSettings) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.RequestString(uri, method, std::move(request), std::move(overrideSession),
                                Chosen(std::move(overrideSettings)));
  });
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestText request,
                                               ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                               RequestHeaders headers) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.RequestString(uri, method, std::move(request), std::move(overrideSession),
                                Chosen(std::move(overrideSettings)), std::move(headers));
  });
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                               ServiceSessionPtr overrideSession) {
  return RequestString(uri, method, std::move(requestParams), std::move(overrideSession), ServicesSettingsPtr());
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                               ServiceSessionPtr overrideSession,
                                               ServicesSettingsPtr overrideSettings) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.RequestString(uri, method, std::move(requestParams), std::move(overrideSession),
                                Chosen(std::move(overrideSettings)));
  });
}

TextTask ServiceClientDecorator::RequestString(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                               ServiceSessionPtr overrideSession, ServicesSettingsPtr overrideSettings,
                                               RequestHeaders headers) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.RequestString(uri, method, std::move(requestParams), std::move(overrideSession),
                                Chosen(std::move(overrideSettings)), std::move(headers));
  });
}

TextTask ServiceClientDecorator::SimpleRequestString(const ServiceUri& uri, WebMethod method,
                                                     RequestParams requestParams, RequestHeaders headers) {
  return SimpleRequestString(uri, method, std::move(requestParams), std::move(headers), ServicesSettingsPtr());
}

TextTask ServiceClientDecorator::SimpleRequestString(const ServiceUri& uri, WebMethod method,
                                                     RequestParams requestParams, RequestHeaders headers,
                                                     ServicesSettingsPtr overrideSettings) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.SimpleRequestString(uri, method, std::move(requestParams), std::move(headers),
                                      Chosen(std::move(overrideSettings)));
  });
}

TextTask ServiceClientDecorator::SimpleRequestString(const ServiceUri& uri, WebMethod method, RequestText jsonStr,
                                                     RequestHeaders headers, ServicesSettingsPtr overrideSettings) {
  return Forward<TextTask>([&](ServiceClientBase& client) {
    return client.SimpleRequestString(uri, method, std::move(jsonStr), std::move(headers),
                                      Chosen(std::move(overrideSettings)));
  });
}

JsonTask ServiceClientDecorator::SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                                   RequestHeaders headers) {
  return SimpleRequestJson(uri, method, std::move(requestParams), std::move(headers), ServicesSettingsPtr());
}

JsonTask ServiceClientDecorator::SimpleRequestJson(const ServiceUri& uri, WebMethod method, RequestParams requestParams,
                                                   RequestHeaders headers, ServicesSettingsPtr overrideSettings) {
  return Forward<JsonTask>([&](ServiceClientBase& client) {
    return client.SimpleRequestJson(uri, method, std::move(requestParams), std::move(headers),
                                    Chosen(std::move(overrideSettings)));
  });
}

sys::Task<bool> ServiceClientDecorator::WaitForReady() {
  return decorated_ ? decorated_->WaitForReady() : sys::Task<bool>();
}

void ServiceClientDecorator::SetInternalAuth() {
  if (decorated_) decorated_->SetInternalAuth();
}

void ServiceClientDecorator::SetSession(ServiceSessionPtr session) {
  if (decorated_) decorated_->SetSession(std::move(session));
}

sys::Task<JwtLoginResult> ServiceClientDecorator::SetSessionFromJwt(const std::optional<std::string>& jwt) {
  return decorated_ ? decorated_->SetSessionFromJwt(jwt) : ServiceClientBase::SetSessionFromJwt(jwt);
}

void ServiceClientDecorator::SetQtAppLoadId(std::optional<std::int64_t> qtAppLoadId) {
  if (decorated_) decorated_->SetQtAppLoadId(qtAppLoadId);
}

bool ServiceClientDecorator::HasUserAuth() const { return decorated_ && decorated_->HasUserAuth(); }

bool ServiceClientDecorator::HasInternalAuth() const { return decorated_ && decorated_->HasInternalAuth(); }

ServiceSessionPtr ServiceClientDecorator::Session() const { return decorated_ ? decorated_->Session() : nullptr; }

sys::SubscriptionId ServiceClientDecorator::AddReadyHandler(ClientHandler handler) {
  return decorated_ ? decorated_->AddReadyHandler(std::move(handler)) : sys::SubscriptionId{};
}

bool ServiceClientDecorator::RemoveReadyHandler(sys::SubscriptionId id) {
  return decorated_ && decorated_->RemoveReadyHandler(id);
}

ServicesSettingsPtr ServiceClientDecorator::Settings() const {
  if (settings_) return settings_;
  return decorated_ ? decorated_->Settings() : nullptr;
}

void ServiceClientDecorator::Dispose(bool disposing) {
  if (disposed_) return;
  disposed_ = true;
  if (disposing && decorated_) decorated_->Dispose();
}

}  // namespace Qalvi::Qdk::Services::Common
