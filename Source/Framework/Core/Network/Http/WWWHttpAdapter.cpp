#include "Source/Framework/Core/Network/Http/WWWHttpAdapter.h"

#include <optional>
#include <string>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Network/LegacyWebRequest.h"
#include "Source/Framework/Core/Network/Http/DeferredAnswer.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using Services::Compliance::SunsetActivation;

// A PUT, which the older facility cannot send: the engine's web request with the request's time-out.
stavo::Routine StavoPutRequest(const RequestData& request) {
  std::optional<ResponseData> refusal;
  const auto web =
      BuildOrRefuse([&request] { return StavoWebRequestHttpAdapter::CreateStavoWebRequest(request); }, refusal);
  if (refusal) {
    co_yield AnswerOnNextFrame(request, *std::move(refusal));
    co_return;
  }
  web->SendWebRequest();
  while (!web->isDone()) co_yield stavo::NextFrame{};

  ResponseData response;
  const stavo::DownloadHandlerBuffer& download = *web->downloadHandler();
  // Anything but a clean exchange is a failure here, a data-processing error included.
  const bool failed = web->result() != stavo::WebRequestResult::Success;
  response.Body = failed || !request.BinaryResponseOnly ? download.text() : std::string();
  response.RawBody = download.data();
  if (!request.IgnoreResponseHeaders) response.Headers = web->GetResponseHeaders();
  if (failed) {
    response.ErrorType = HttpError::Client;
    response.ErrorMessage = web->error();
  }
  AbstractHttpAdapter::ProcessResponse(request, response);
}

stavo::Routine RunLegacyRequest(std::unique_ptr<RequestData> request) {
  if (SunsetActivation::IsPhase2()) {
    co_yield AnswerOnNextFrame(*request, ResponseData::SunsetResponse());
    co_return;
  }
  if (request->Method == HttpMethod::PUT) {
    co_yield StavoPutRequest(*request);
    co_return;
  }
  std::optional<ResponseData> refusal;
  const auto legacy = BuildOrRefuse(
      [&request] {
        return std::make_unique<stavo::LegacyWebRequest>(request->Url, request->Body,
                                                         request->Headers.value_or(HttpHeaders()));
      },
      refusal);
  if (refusal) {
    co_yield AnswerOnNextFrame(*request, *std::move(refusal));
    co_return;
  }
  float timer = 0;
  while (!legacy->isDone()) {
    if (timer > request->Timeout) {
      AbstractHttpAdapter::ProcessResponse(*request, ResponseData::TimeoutResponse());
      co_return;
    }
    timer += stavo::Time::deltaTime();
    co_yield stavo::NextFrame{};
  }
  ResponseData response;
  response.Body = legacy->text();
  response.RawBody = legacy->bytes();
  // This facility reports its headers whatever the caller asked for.
  response.Headers = legacy->responseHeaders();
  if (legacy->error()) {
    response.ErrorType = HttpError::Client;
    response.ErrorMessage = legacy->error();
  }
  AbstractHttpAdapter::ProcessResponse(*request, response);
}

}  // namespace

WWWHttpAdapter::WWWHttpAdapter(std::shared_ptr<ICoroutineController> coroutineController, float timeoutSeconds)
    : AbstractHttpAdapter(std::move(coroutineController), timeoutSeconds) {}

stavo::Routine WWWHttpAdapter::ProcessRequest(std::unique_ptr<RequestData> request) {
  return RunLegacyRequest(std::move(request));
}

}  // namespace TovelGames::Framework::Core::Network
