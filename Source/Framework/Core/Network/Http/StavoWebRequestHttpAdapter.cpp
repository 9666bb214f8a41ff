#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"

#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Network/Http/DeferredAnswer.h"
#include "Source/Framework/Core/Network/Http/WholeSeconds.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"

namespace TovelGames::Framework::Core::Network {
namespace {

using Services::Compliance::SunsetActivation;

const char* MethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::GET: return "GET";
    case HttpMethod::POST: return "POST";
    case HttpMethod::PUT: return "PUT";
  }
  return "Unknown";
}

HttpError Classify(const stavo::WebRequest& web) {
  switch (web.result()) {
    case stavo::WebRequestResult::ConnectionError:
      return web.error() && web.error()->find("Request timeout") != std::string::npos ? HttpError::Timeout
                                                                                      : HttpError::Client;
    case stavo::WebRequestResult::ProtocolError:
    case stavo::WebRequestResult::DataProcessingError: return HttpError::Network;
    default: return HttpError::None;
  }
}

ResponseData ReadAnswer(const RequestData& request, const stavo::WebRequest& web) {
  ResponseData response;
  response.ErrorType = Classify(web);
  // Every request this adapter builds has a buffering download.
  const stavo::DownloadHandlerBuffer& download = *web.downloadHandler();
  const bool failed = response.ErrorType != HttpError::None;
  // Error bodies always come as text: the REST layers parse them.
  response.Body = failed || !request.BinaryResponseOnly ? download.text() : std::string();
  response.RawBody = download.data();
  if (!request.IgnoreResponseHeaders) response.Headers = web.GetResponseHeaders();
  response.StatusCode = web.responseCode();
  if (failed) response.ErrorMessage = web.error();
  return response;
}

stavo::Routine RunWebRequest(std::unique_ptr<RequestData> request) {
  if (SunsetActivation::IsPhase2()) {
    co_yield AnswerOnNextFrame(*request, ResponseData::SunsetResponse());
    co_return;
  }
  std::optional<ResponseData> refusal;
  const auto web =
      BuildOrRefuse([&request] { return StavoWebRequestHttpAdapter::CreateStavoWebRequest(*request); }, refusal);
  if (refusal) {
    co_yield AnswerOnNextFrame(*request, *std::move(refusal));
    co_return;
  }
  web->SendWebRequest();
  while (!web->isDone()) co_yield stavo::NextFrame{};
  AbstractHttpAdapter::ProcessResponse(*request, ReadAnswer(*request, *web));
}

}  // namespace

StavoWebRequestHttpAdapter::StavoWebRequestHttpAdapter(std::shared_ptr<ICoroutineController> coroutineController,
                                                       float timeoutSeconds)
    : AbstractHttpAdapter(std::move(coroutineController), timeoutSeconds) {}

std::unique_ptr<stavo::WebRequest> StavoWebRequestHttpAdapter::CreateStavoWebRequest(const RequestData& request) {
  std::unique_ptr<stavo::WebRequest> web;
  switch (request.Method) {
    case HttpMethod::GET: web = stavo::WebRequest::Get(request.Url); break;
    case HttpMethod::POST:
      web = std::make_unique<stavo::WebRequest>(request.Url, std::string(stavo::WebRequest::kHttpVerbPOST));
      if (request.Body) web->SetUploadHandler(std::make_unique<stavo::UploadHandlerRaw>(*request.Body));
      web->SetDownloadHandler(std::make_unique<stavo::DownloadHandlerBuffer>());
      break;
    case HttpMethod::PUT: web = stavo::WebRequest::Put(request.Url, request.Body.value_or(HttpBytes())); break;
    default:
      throw sys::NotSupportedException(std::string("Method not supported: ") + MethodName(request.Method));
  }
  if (request.Headers) {
    for (const auto& [name, value] : *request.Headers) web->SetRequestHeader(name, value);
  }
  web->SetTimeout(WholeSecondsRoundedUp(request.Timeout));
  return web;
}

stavo::Routine StavoWebRequestHttpAdapter::ProcessRequest(std::unique_ptr<RequestData> request) {
  return RunWebRequest(std::move(request));
}

}  // namespace TovelGames::Framework::Core::Network
