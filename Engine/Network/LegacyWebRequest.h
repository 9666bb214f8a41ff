#pragma once
// The engine's older download facility: created for a URL, it starts at once; with a body it sends a
// POST, without one a GET. Its time-out is the whole transfer's in seconds, none unless given (a user
// that times it itself); it reports the status line among the response headers as "STATUS", and an
// HTTP error status as an error text.
// Main thread only; releasing it before it is done aborts the transfer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Network/WebRequest.h"

namespace stavo {

class LegacyWebRequest {
 public:
  explicit LegacyWebRequest(std::string url, std::optional<std::vector<std::uint8_t>> body = std::nullopt,
                            const WebHeaders& headers = {}, int timeoutSeconds = 0);

  const std::string& url() const { return request_->url(); }
  bool isDone() const { return request_->isDone(); }
  // None while in progress and for a transfer without error.
  const std::optional<std::string>& error() const { return request_->error(); }
  std::string text() const { return request_->downloadHandler()->text(); }
  const std::vector<std::uint8_t>& bytes() const { return request_->downloadHandler()->data(); }
  // The received headers, preceded by "STATUS" (the status line) once an answer came.
  WebHeaders responseHeaders() const;

 private:
  std::unique_ptr<WebRequest> request_;
};

}  // namespace stavo
