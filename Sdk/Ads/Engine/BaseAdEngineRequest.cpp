/*
 * Builds one JSON request to the decision server and takes it through sending, waiting, judging
 * and retrying. The constructor fixes the URL and the default body; keys may still be added later,
 * since the body is turned to text afresh at each attempt. SendRequest starts Run on the facade,
 * Run yields to Execute, and Execute sends, polls and, after a failure, yields to itself for the
 * next attempt. Those nested routines share the object's attempt count, cancel flag and web
 * request.
 */
#include "Sdk/Ads/Engine/BaseAdEngineRequest.h"

#include <array>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "Base/Format.h"
#include "Engine/Routines/Waits.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientParameters.h"
#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Ads/Engine/IAdEngineFacade.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

namespace {

// Index n is the pause after failed attempt n; the first entry serves attempts below 1.
constexpr std::array<float, 6> BackoffSeeds{1, 1, 2, 3, 5, 8};

std::string& Origin() {
  static std::string origin;
  return origin;
}

std::optional<QAPEnvironment>& CapturedEnvironment() {
  static std::optional<QAPEnvironment> environment;
  return environment;
}

void Warn(std::string_view text) {
  AdLogger::Warning(std::string(BaseAdEngineRequest::LOG_TAG) + ": " + std::string(text));
}

}  // namespace

BaseAdEngineRequest::BaseAdEngineRequest(AdEngineRequestParameters parameters)
    : httpMethod_(parameters.HttpMethod.value_or("")),
      authToken_(std::move(parameters.AuthToken)),
      clientId_(std::to_string(ClientParameters::Instance().ClientId)),
      request_(std::move(parameters.WebRequest)),
      shouldRetry_(std::move(parameters.Retry)) {
  // Read once, here: a later SetServerOrigin or ResetForNewRun does not move a request already
  // made. Path "x" in staging gives the origin followed by "/adEngine-staging/x".
  const std::string_view basePath = Environment() == QAPEnvironment::production ? PRODUCTION_PATH : STAGING_PATH;
  url_ = ServerOrigin() + std::string(basePath) + "/" + parameters.Path.value_or("");
  if (parameters.ShouldAddDefaultParameters) {
    // A fresh map each time: it becomes the context itself.
    Core::Util::LooseMapPtr device = DeviceInfo::ToDictionary();
    body_->Set(std::string(CONTEXT_KEY), device ? std::move(device) : std::make_shared<Core::Util::LooseMap>());
    auto misc = std::make_shared<Core::Util::LooseMap>();
    misc->Set(std::string(CLIENT_ID_KEY), ClientParameters::Instance().ClientId);
    body_->Set(std::string(MISC_KEY), std::move(misc));
    body_->Set(std::string(OUTPUT_FORMAT_KEY), std::string(OUTPUT_FORMAT_JSON));
  }
  // Comes after the defaults, so the user's values join the device facts in one context; without
  // defaults, Context() makes an empty one first.
  if (parameters.UserContextParameters) parameters.UserContextParameters->AddToDictionary(Context());
}

Core::Util::LooseMap& BaseAdEngineRequest::Context() {
  if (const sys::Object* existing = body_->Find(std::string(CONTEXT_KEY))) {
    if (const auto* context = existing->As<Core::Util::LooseMapPtr>(); context != nullptr && *context) {
      return **context;
    }
  }
  auto context = std::make_shared<Core::Util::LooseMap>();
  // Taken before the pointer is moved; the map itself stays where it is, owned by body_.
  Core::Util::LooseMap& made = *context;
  body_->Set(std::string(CONTEXT_KEY), std::move(context));
  return made;
}

void BaseAdEngineRequest::AddToContext(const std::string& key, sys::Object value) { Context().Set(key, std::move(value)); }

void BaseAdEngineRequest::AddExtraParameterToRequest(const std::string& key, sys::Object value) {
  body_->Set(key, std::move(value));
}

std::string BaseAdEngineRequest::SerializedBody() const {
  try {
    std::string text = Core::JsonUtil::PlainJson::Serialize(sys::Object(body_), false);
    return text.empty() ? std::string(BLANK_BODY) : text;
  } catch (const std::exception&) {
    return std::string(BLANK_BODY);
  }
}

void BaseAdEngineRequest::SendRequest(SuccessCallback success, FailureCallback failure, int retryLimit) {
  IAdEngineFacade* facade = IAdEngineFacade::Current();
  if (facade == nullptr) {
    Warn(NO_FACADE);
    if (failure) failure(std::string(NO_FACADE));
    return;
  }
  // shared_from_this needs a shared pointer to own the request already; otherwise it throws
  // std::bad_weak_ptr.
  facade->RoutineHost().StartRoutine(Run(shared_from_this(), std::move(success), std::move(failure), retryLimit));
}

// Being static, this coroutine keeps `self` in its own frame, which holds the request alive while
// Execute, with its bare `this`, is suspended.
stavo::Routine BaseAdEngineRequest::Run(std::shared_ptr<BaseAdEngineRequest> self, SuccessCallback success,
                                        FailureCallback failure, int retryLimit) {
  co_yield self->Execute(std::move(success), std::move(failure), retryLimit);
}

stavo::Routine BaseAdEngineRequest::Execute(SuccessCallback success, FailureCallback failure, int retryLimit) {
  if (!request_) {
    Warn(WEB_REQUEST_IS_NULL);
    if (failure) failure(std::string(WEB_REQUEST_IS_NULL));
    co_return;
  }
  // Retries pass here too: a Cancel during the back-off pause ends with CANCELLED_REUSE as the
  // error.
  if (IsCancelled()) {
    Warn(CANCELLED_REUSE);
    if (failure) failure(std::string(CANCELLED_REUSE));
    request_->Dispose();
    co_return;
  }
  try {
    SendAttempt();
  } catch (const std::exception& error) {
    // A header the engine refuses (a token with a line break): nothing was sent, nothing is retried.
    Warn(error.what());
    if (failure) failure(std::string(error.what()));
    request_->Dispose();
    co_return;
  }
  while (!request_->IsDone()) co_yield stavo::NextFrame{};

  std::optional<std::string> response;
  if (const stavo::DownloadHandlerBuffer* download = request_->DownloadHandler()) response = download->text();
  // The predicate is asked only after a web success, so it never judges the text of a failed
  // exchange.
  const bool failed =
      request_->Result() != stavo::WebRequestResult::Success || (shouldRetry_ && shouldRetry_(response));
  // attempt_ starts at 1: with a limit of 3 and steady failure there are three sends, with pauses
  // of 1 and 2 seconds between them, then the failure callback.
  if (failed && attempt_ < retryLimit && !IsCancelled()) {
    const float delay = GetFibonacciBackoffDelay(attempt_);
    AdLogger::Info(sys::Format("{0}: Request failed! Retrying in {1} seconds...", LOG_TAG, delay));
    co_yield stavo::WaitForSecondsRealtime{delay};
    ++attempt_;
    // The callbacks move into the next attempt, which reports and disposes; this level must return
    // without doing either.
    co_yield Execute(std::move(success), std::move(failure), retryLimit);
    co_return;
  }
  if (failed) {
    if (failure) failure(request_->Error());
  } else if (success) {
    success(response);
  }
  // Stays after the callbacks, since Error() is still read from the request above.
  request_->Dispose();
}

// Runs once per attempt, so headers, timeout and both handlers are set anew after each Initialize.
void BaseAdEngineRequest::SendAttempt() {
  request_->Initialize(url_, httpMethod_);
  SetHeaders();
  const std::string text = SerializedBody();
  request_->SetTimeout(CONNECTION_TIMEOUT_SECONDS);
  request_->SetUploadHandler(std::make_unique<stavo::UploadHandlerRaw>(std::vector<std::uint8_t>(text.begin(), text.end())));
  request_->SetDownloadHandler(std::make_unique<stavo::DownloadHandlerBuffer>());
  request_->SendWebRequest();
}

void BaseAdEngineRequest::SetHeaders() {
  request_->SetRequestHeader(std::string(CONTENT_TYPE_HEADER), std::string(CONTENT_TYPE_JSON));
  // Without a token the request goes without the header; every caller gives one.
  if (authToken_) request_->SetRequestHeader(std::string(AUTHORIZATION_HEADER), *authToken_);
  request_->SetRequestHeader(std::string(CLIENT_ID_HEADER), clientId_);
}

// Calls no callback itself: Execute finds the request done and the flag set, and reports the
// failure without a retry.
void BaseAdEngineRequest::Cancel() {
  if (request_) request_->Abort();
  isCancelled_.store(true, std::memory_order_seq_cst);
}

float BaseAdEngineRequest::GetFibonacciBackoffDelay(int attempt) {
  if (attempt < 1) return BackoffSeeds[0];
  if (attempt < static_cast<int>(BackoffSeeds.size())) return BackoffSeeds[static_cast<std::size_t>(attempt)];
  float previous = BackoffSeeds[BackoffSeeds.size() - 2];
  float current = BackoffSeeds[BackoffSeeds.size() - 1];
  // Carries on from the last two seeds, 5 and 8: attempt 6 gives 13, attempt 7 gives 21.
  for (int step = static_cast<int>(BackoffSeeds.size()) - 1; step < attempt; ++step) {
    const float next = previous + current;
    previous = current;
    current = next;
  }
  return current;
}

void BaseAdEngineRequest::SetServerOrigin(std::string origin) { Origin() = std::move(origin); }

const std::string& BaseAdEngineRequest::ServerOrigin() { return Origin(); }

QAPEnvironment BaseAdEngineRequest::Environment() {
  std::optional<QAPEnvironment>& environment = CapturedEnvironment();
  if (!environment) {
    // The first answer is kept: a request made while there is no facade pins staging until
    // ResetForNewRun.
    const IAdEngineFacade* facade = IAdEngineFacade::Current();
    environment = facade != nullptr ? facade->GetEnvironment() : QAPEnvironment::staging;
  }
  return *environment;
}

void BaseAdEngineRequest::ResetForNewRun() { CapturedEnvironment().reset(); }

}  // namespace Qalvi::QADE
