/*
 * Sends e-mail registrations, consent queries and opt-outs to the gateway once the player's
 * requirements are gathered. The callback forms do the work: they hand WithRequirements a lambda
 * that makes one gateway request and turns its answer into a log line and a callback. The async
 * forms wrap those callback forms in a task, so both share one path. Broken links throw before a
 * request is sent, while missing requirements and gateway errors go to onFail.
 */
#include "Source/Framework/Services/QMessaging/QMessagingServiceInternal.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

namespace TovelGames::Framework::Services::QMessaging {

using Common::Service::RequirementsData;
using Common::Service::RequirementsOptions;
using Core::Network::URApiError;

namespace {

// A caller may pass no callback; invoking an empty std::function would throw
// std::bad_function_call.
void Call(const IQMessagingService::Callback& callback) {
  if (callback) callback();
}

std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// The task of a callback form: its success's result or its failure's, faulted when starting it throws.
template <class TResult, class Form, class OnSuccess, class OnFail>
sys::Task<TResult> AsTask(Form&& form, OnSuccess&& successResult, OnFail&& failureResult) {
  // The source is copied into both callbacks, which may run long after this function has returned,
  // so the copies must complete the same task.
  sys::TaskCompletionSource<TResult> source;
  try {
    form(successResult(source), failureResult(source));
  } catch (...) {
    // Catches what the callback form throws before it returns, such as a failed Validate; an error
    // that arrives later comes through onFail instead.
    source.TrySetException(std::current_exception());
  }
  return source.GetTask();
}

sys::Task<bool> AsBoolTask(
    const std::function<void(IQMessagingService::Callback, IQMessagingService::Callback)>& form) {
  return AsTask<bool>(
      form, [](sys::TaskCompletionSource<bool> source) { return [source]() mutable { source.TrySetResult(true); }; },
      [](sys::TaskCompletionSource<bool> source) { return [source]() mutable { source.TrySetResult(false); }; });
}

// Success without data and failure both end as nullopt, so a caller who must tell them apart needs
// the callback form.
template <class TData>
sys::Task<std::optional<TData>> AsDataTask(
    const std::function<void(IQMessagingService::DataCallback<TData>, IQMessagingService::Callback)>& form) {
  using Source = sys::TaskCompletionSource<std::optional<TData>>;
  return AsTask<std::optional<TData>>(
      form,
      [](Source source) {
        return [source](const std::optional<TData>& data) mutable { source.TrySetResult(data); };
      },
      [](Source source) { return [source]() mutable { source.TrySetResult(std::nullopt); }; });
}

}  // namespace

// onFail is copied here and into send, but just one of the two reports: either the check refuses
// and send is not run, or send runs and the gateway answers.
void QMessagingServiceInternal::WithRequirements(Send send, Callback onFail) {
  // Runs on the caller's stack before the preload begins, so its exception reaches the caller
  // directly.
  Validate();
  PreloadRequirements(
      [self = shared_from_this(), send = std::move(send), onFail = std::move(onFail)](RequirementsData& requirements) {
        // The check reports to onFail itself, so this returns without a second call.
        if (!self->PreRequirementsCheck(requirements, onFail)) return;
        self->logger().Debug("Requirements: {0}", requirements.ToString());
        send(requirements);
      },
      RequirementsOptions::Default);
}

void QMessagingServiceInternal::SendEmail(const Objects::QMessagingChannelEmail& data, Callback onSuccess,
                                          Callback onFail) {
  // The body is built in the capture, before this call returns, so data need not outlive it; the
  // string forms rely on this by passing a temporary.
  WithRequirements(
      [self = shared_from_this(), body = data.CreateRequest(), onSuccess,
       onFail](const RequirementsData& requirements) {
        self->_qApiService->PutMessagingChannelEmail(
            requirements.QAppId, requirements.Qid, body, requirements.QJwtToken,
            [self, onSuccess](const std::shared_ptr<QApi::QPutMessagingChannelEmailResponse>& response) {
              // A success may carry no data: the log then shows blank times, and onSuccess still
              // runs.
              const auto& answer = response->Data;
              self->logger().Debug("Email sending succeed. CreatedAt: " +
                                   (answer ? answer->CreatedAt.value_or("") : std::string()) +
                                   " UpdatedAt: " + (answer ? answer->UpdatedAt.value_or("") : std::string()));
              Call(onSuccess);
            },
            [self, onFail](const URApiError& error) {
              self->logger().Error("Email sending failed: " + error.ErrorMessage);
              Call(onFail);
            });
      },
      onFail);
}

void QMessagingServiceInternal::SendEmail(const std::string& email, Callback onSuccess, Callback onFail) {
  SendEmail(Objects::QMessagingChannelEmail(email), std::move(onSuccess), std::move(onFail));
}

void QMessagingServiceInternal::SendEmail(const std::string& email, std::optional<std::string> locale,
                                          Callback onSuccess, Callback onFail) {
  SendEmail(Objects::QMessagingChannelEmail(email, std::move(locale)), std::move(onSuccess), std::move(onFail));
}

sys::Task<bool> QMessagingServiceInternal::SendEmailAsync(const Objects::QMessagingChannelEmail& data) {
  // References suffice here because AsTask runs the form before it returns; SendEmail makes its
  // own copies for later.
  return AsBoolTask([&](Callback onSuccess, Callback onFail) { SendEmail(data, onSuccess, onFail); });
}

sys::Task<bool> QMessagingServiceInternal::SendEmailAsync(const std::string& email) {
  // The channel is built outside AsBoolTask, so an exception from its constructor would reach the
  // caller and not the task.
  return SendEmailAsync(Objects::QMessagingChannelEmail(email));
}

sys::Task<bool> QMessagingServiceInternal::SendEmailAsync(const std::string& email, std::optional<std::string> locale) {
  return SendEmailAsync(Objects::QMessagingChannelEmail(email, std::move(locale)));
}

void QMessagingServiceInternal::GetConsentV2(const std::string& email, DataCallback<ConsentData> onSuccess,
                                             Callback onFail) {
  WithRequirements(
      [self = shared_from_this(), email, onSuccess, onFail](const RequirementsData& requirements) {
        // The address goes in the body only; the path names no player.
        self->_qApiService->PostMessagingChannelEmailConsentV2(
            requirements.QAppId, requirements.Qid,
            std::make_shared<QApi::QMessagingChannelEmailConsentV2RequestData>(email, std::nullopt),
            requirements.QJwtToken,
            [self, onSuccess](const std::shared_ptr<QApi::QPostMessagingChannelEmailConsentV2Response>& response) {
              const auto& answer = response->Data;
              // Without data both flags are logged as empty text, which keeps a missing answer
              // apart from False.
              self->logger().Debug("Consent getting succeed. AskConsent: {0} AskDoubleConsent: {1}",
                                   answer ? FlagText(answer->AskConsent) : std::string(),
                                   answer ? FlagText(answer->AskDoubleConsent) : std::string());
              // With no data the callback still runs and gets an empty optional.
              if (onSuccess) onSuccess(answer);
            },
            [self, onFail](const URApiError& error) {
              self->logger().Error("Consent getting failed: " + error.ErrorMessage);
              Call(onFail);
            });
      },
      onFail);
}

sys::Task<std::optional<QMessagingServiceInternal::ConsentData>> QMessagingServiceInternal::GetConsentV2Async(
    const std::string& email) {
  return AsDataTask<ConsentData>(
      [&](DataCallback<ConsentData> onSuccess, Callback onFail) { GetConsentV2(email, onSuccess, onFail); });
}

void QMessagingServiceInternal::SendOptOuts(bool optOut, DataCallback<OptOutsData> onSuccess, Callback onFail) {
  // With app id qapp, optOut true posts {"apps":[{"app_id":"qapp","opt_out":1}]}. The requirements
  // check has already turned away an empty app id, so the blank fallback is not sent.
  WithRequirements(
      [self = shared_from_this(), optOut, onSuccess, onFail](const RequirementsData& requirements) {
        // This app only: the one entry names the app id the requirements produced.
        self->_qApiService->PostMessagingChannelEmailOptOuts(
            requirements.QAppId, requirements.Qid,
            std::make_shared<QApi::QMessagingChannelEmailOptOutsRequestData>(requirements.QAppId.value_or(""),
                                                                              optOut ? 1 : 0),
            requirements.QJwtToken,
            [self, onSuccess](const std::shared_ptr<QApi::QPostMessagingChannelEmailOptOutsResponse>& response) {
              self->logger().Debug("Send OptOuts succeed. Response? " + response->ToJson().value_or(""));
              if (onSuccess) onSuccess(response->Data);
            },
            [self, onFail](const URApiError& error) {
              self->logger().Error("Send OptOuts failed: " + error.ErrorMessage);
              Call(onFail);
            });
      },
      onFail);
}

sys::Task<std::optional<QMessagingServiceInternal::OptOutsData>> QMessagingServiceInternal::SendOptOutsAsync(
    bool optOut) {
  return AsDataTask<OptOutsData>(
      [&](DataCallback<OptOutsData> onSuccess, Callback onFail) { SendOptOuts(optOut, onSuccess, onFail); });
}

}  // namespace TovelGames::Framework::Services::QMessaging
