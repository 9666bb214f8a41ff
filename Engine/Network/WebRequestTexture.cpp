/*
 * Ties a plain buffering GET to the decoding of its kept body.
 */
#include "Engine/Network/WebRequestTexture.h"

#include <utility>

namespace stavo {

std::unique_ptr<WebRequest> WebRequestTexture::GetTexture(std::string url) { return WebRequest::Get(std::move(url)); }

std::shared_ptr<const Texture2D> WebRequestTexture::GetContent(const WebRequest& request) {
  const DownloadHandlerBuffer* body = request.downloadHandler();
  // Only completion is asked for, not success: a failed request's body goes to the decoder too.
  if (!request.isDone() || body == nullptr) return nullptr;
  return Texture2D::FromImageBytes(body->data(), request.url());
}

}  // namespace stavo
