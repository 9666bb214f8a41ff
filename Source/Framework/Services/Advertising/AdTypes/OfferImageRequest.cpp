/*
 * Downloads a texture in a coroutine and reports the outcome through one of two callbacks.
 * RequestImageTexture only starts FetchTexture on the scene attachment and returns; FetchTexture
 * sends the request, polls it once per frame and then takes the failure or the success branch.
 * SpriteOfWholeTexture adapts a sprite callback so that it can be passed as the texture callback.
 */
#include "Source/Framework/Services/Advertising/AdTypes/OfferImageRequest.h"

#include <utility>

#include "Engine/Network/WebRequestTexture.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

namespace {

// The url and the callbacks are taken by value so that the coroutine frame owns them while it
// waits; references to the caller's objects could dangle after the first suspension.
stavo::Routine FetchTexture(const Core::Logging::Logger& logger, std::string url, int timeoutSeconds,
                            OfferTextureCallback onSuccess, OfferImageFailCallback onFail) {
  const std::unique_ptr<stavo::WebRequest> request = stavo::WebRequestTexture::GetTexture(url);
  request->SetTimeout(timeoutSeconds);
  request->SendWebRequest();
  while (!request->isDone()) co_yield stavo::NextFrame{};
  const stavo::WebRequestResult result = request->result();
  if (result == stavo::WebRequestResult::ConnectionError || result == stavo::WebRequestResult::ProtocolError) {
    const std::string error = request->error().value_or("");
    logger.Error("Retrieve Image URL '{0}'. Error: '{1}'", url, error);
    if (onFail) onFail(error);
    co_return;
  }
  if (onSuccess) onSuccess(stavo::WebRequestTexture::GetContent(*request));
}

}  // namespace

void RequestImageTexture(const Core::Logging::Logger& logger, std::string url, OfferTextureCallback onSuccess,
                         OfferImageFailCallback onFail, int timeoutSeconds) {
  Core::SceneAttachment::AttachCoroutine(
      FetchTexture(logger, std::move(url), timeoutSeconds, std::move(onSuccess), std::move(onFail)));
}

OfferTextureCallback SpriteOfWholeTexture(OfferSpriteCallback onSuccess) {
  return [onSuccess = std::move(onSuccess)](const std::shared_ptr<const stavo::Texture2D>& texture) {
    if (!onSuccess) return;
    // A 640x480 texture gives the rectangle {0, 0, 640, 480}.
    const stavo::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    onSuccess(stavo::Sprite::Create(texture, whole, {0, 0}));
  };
}

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
