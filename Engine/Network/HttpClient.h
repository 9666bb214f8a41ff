#pragma once
// The platform's HTTP client for code that works with tasks instead of frames: each exchange runs on
// the shared thread pool (one curl handle per exchange, never shared), and its task ends there. An HTTP
// error status is an answer, not a failure; a failed exchange faults the task with
// HttpRequestException, and a header the client will not send faults it with sys::ArgumentException.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Tasks/Task.h"
#include "Engine/Network/WebRequestHandlers.h"

namespace stavo {

class HttpRequestException : public sys::Exception {
 public:
  using sys::Exception::Exception;
};

// A body with its own headers ("Content-Type" and the like).
struct HttpContent {
  std::vector<std::uint8_t> data;
  WebHeaders headers;
};

struct HttpRequestMessage {
  std::string method = "GET";
  std::string url;
  WebHeaders headers;
  std::optional<HttpContent> content;
};

struct HttpResponseMessage {
  std::int64_t statusCode = 0;
  // As in the status line ("Not Found").
  std::string reasonPhrase;
  WebHeaders headers;
  std::vector<std::uint8_t> content;

  bool IsSuccessStatusCode() const { return statusCode >= 200 && statusCode <= 299; }
};

class HttpClient {
 public:
  // Whole seconds per exchange; 0 means none.
  explicit HttpClient(int timeoutSeconds);

  // Sent before each request's own headers. Throws sys::ArgumentException for a name or value that
  // could not be sent.
  void ClearDefaultRequestHeaders();
  void AddDefaultRequestHeader(const std::string& name, const std::string& value);

  sys::Task<HttpResponseMessage> SendAsync(HttpRequestMessage request);
  sys::Task<HttpResponseMessage> GetAsync(std::string url);
  sys::Task<HttpResponseMessage> PostAsync(std::string url, HttpContent content);
  sys::Task<HttpResponseMessage> PutAsync(std::string url, HttpContent content);

 private:
  int timeoutSeconds_;
  std::mutex mutex_;
  WebHeaders defaultHeaders_;
};

}  // namespace stavo
