#pragma once
// Web requests for pictures: a GET that keeps its body, and the texture that body makes once the
// request is done. The texture decodes as Texture2D::FromImageBytes does (PNG pixels; other images at
// their size over blank pixels; anything else the engine's placeholder), named after the URL. Main
// thread, as every web request is.

#include <memory>
#include <string>

#include "Engine/Network/WebRequest.h"
#include "Engine/Rendering/Texture2D.h"

namespace stavo {

class WebRequestTexture {
 public:
  WebRequestTexture() = delete;

  static std::unique_ptr<WebRequest> GetTexture(std::string url);
  // None while the request is not done, or when it kept no body.
  static std::shared_ptr<const Texture2D> GetContent(const WebRequest& request);
};

}  // namespace stavo
