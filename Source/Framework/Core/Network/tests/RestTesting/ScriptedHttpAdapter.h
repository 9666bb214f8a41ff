#pragma once
// A transport that records each call and answers only when the test says so.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Source/Framework/Core/Network/Http/IURWebRequestHttpAdapter.h"

namespace TovelGames::Framework::Core::Network::Testing {

struct SentRequest {
  HttpMethod method;
  std::string url;
  std::optional<HttpBytes> bytes;
  std::optional<std::string> text;
  bool onlyBytes = false;
  bool includeHeaders = false;
  std::optional<HttpHeaders> headers;
  std::optional<float> timeout;
  HttpResponseHandler callback;
};

class ScriptedHttpAdapter final : public IURWebRequestHttpAdapter {
 public:
  std::vector<SentRequest> sent;

  void Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes, bool includeHeaders,
           std::optional<HttpHeaders> headers, std::optional<float> timeout) override {
    sent.push_back({HttpMethod::GET, url, std::nullopt, std::nullopt, onlyBytes, includeHeaders, std::move(headers),
                    timeout, std::move(callback)});
  }
  void Post(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
            bool includeHeaders, std::optional<HttpHeaders> headers, std::optional<float> timeout) override {
    sent.push_back({HttpMethod::POST, url, std::move(payload), std::nullopt, false, includeHeaders,
                    std::move(headers), timeout, std::move(callback)});
  }
  void Post(const std::string& url, std::optional<std::string> payload, HttpResponseHandler callback,
            bool includeHeaders, std::optional<HttpHeaders> headers, std::optional<float> timeout) override {
    sent.push_back({HttpMethod::POST, url, std::nullopt, std::move(payload), false, includeHeaders,
                    std::move(headers), timeout, std::move(callback)});
  }
  void Put(const std::string& url, std::optional<HttpBytes> payload, HttpResponseHandler callback,
           bool includeHeaders, std::optional<HttpHeaders> headers, std::optional<float> timeout) override {
    sent.push_back({HttpMethod::PUT, url, std::move(payload), std::nullopt, false, includeHeaders,
                    std::move(headers), timeout, std::move(callback)});
  }
  void Put(const std::string& url, std::optional<std::string> payload, HttpResponseHandler callback,
           bool includeHeaders, std::optional<HttpHeaders> headers, std::optional<float> timeout) override {
    sent.push_back({HttpMethod::PUT, url, std::nullopt, std::move(payload), false, includeHeaders,
                    std::move(headers), timeout, std::move(callback)});
  }

  // Answers the oldest unanswered call.
  void Answer(const ResponseData& response) {
    SentRequest& request = sent.at(answered_++);
    if (request.callback) request.callback(response);
  }

  static ResponseData Completed(std::int64_t status, std::string body) {
    ResponseData response;
    response.StatusCode = status;
    response.RawBody = HttpBytes(body.begin(), body.end());
    response.Body = std::move(body);
    return response;
  }
  static ResponseData Failed(HttpError kind, std::int64_t status, std::string body, std::string message) {
    ResponseData response = Completed(status, std::move(body));
    response.ErrorType = kind;
    response.ErrorMessage = std::move(message);
    return response;
  }

 private:
  std::size_t answered_ = 0;
};

}  // namespace TovelGames::Framework::Core::Network::Testing
