/*
 * Downloads a HUD picture, decodes it as PNG and hands it to a receiver as a texture, with
 * separate helpers to resize it and put it on an image. A failure at either step is reported and
 * ends the routine before the receiver is reached.
 */
#include "Sdk/Ads/DebugMenu/BrandedHudPicture.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "Base/Format.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/Sprite.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/DebugMenu/Utils.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/StavoWebRequestHelper.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

constexpr std::string_view kUndecodablePicture = "The answer is not a picture that can be decoded";

void ReportFailedDownload(const std::string& url, std::string_view error) {
  const std::string message = sys::Format("Retrieve Image URL {0}. Error: {1}", url, error);
  AdLogger::Info(message);
  Commons::ShowDebugUI(Commons::DebugUIType::Toast, message);
}

// The area is computed in double because a float holds whole numbers exactly only up to 2^24: 4097
// by 4097 is 16785409, which a float would round to 16785408.
bool WithinDecodeLimits(float width, float height) {
  return width <= static_cast<float>(stavo::kMaxDecodedSide) && height <= static_cast<float>(stavo::kMaxDecodedSide) &&
         static_cast<double>(width) * static_cast<double>(height) <= static_cast<double>(stavo::kMaxDecodedPixels);
}

}  // namespace

// Both parameters are taken by value, so the coroutine frame keeps its own copies across the
// yields after the caller's are gone.
stavo::Routine FetchBrandedHudPicture(std::string url, HudPictureReceiver receiver) {
  const std::unique_ptr<stavo::WebRequest> request = stavo::WebRequest::Get(url);
  request->SendWebRequest();
  while (!request->isDone()) co_yield stavo::NextFrame{};
  if (StavoWebRequestHelper::IsConnectionError(request.get()) ||
      StavoWebRequestHelper::IsProtocolError(request.get())) {
    ReportFailedDownload(url, request->error().value_or(""));
    co_return;
  }
  const stavo::DownloadHandlerBuffer* body = request->downloadHandler();
  std::optional<stavo::PixelSurface> pixels;
  // A missing body and one that does not decode both leave pixels empty and share the failure path
  // below.
  if (body != nullptr) pixels = stavo::DecodePng(body->data());
  if (!pixels) {
    ReportFailedDownload(url, kUndecodablePicture);
    co_return;
  }
  if (receiver) receiver(std::make_shared<const stavo::Texture2D>(std::move(*pixels), url));
}

std::shared_ptr<const stavo::Texture2D> SizedForIcon(std::shared_ptr<const stavo::Texture2D> picture,
                                                     const BrandedHudIcon& icon) {
  // The limits are checked before the casts below, since converting a float beyond the range of
  // int is undefined. A size of 320.7 by 50.2 becomes 320 by 50.
  if (!(icon.width > 0 && icon.height > 0) || !WithinDecodeLimits(icon.width, icon.height)) return picture;
  return Utils::ResizeTexture2D(*picture, static_cast<int>(icon.width), static_cast<int>(icon.height));
}

void PlaceWholePicture(const stavo::Ref<stavo::Image>& image, std::shared_ptr<const stavo::Texture2D> picture) {
  if (!image || !picture) return;
  // The size is read before the picture is moved into the sprite; afterwards the pointer would be
  // null.
  const stavo::Rect whole{0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  image->SetSprite(stavo::Sprite::Create(std::move(picture), whole, {0, 0}));
}

}  // namespace Qalvi::QADE::DebugMenu
