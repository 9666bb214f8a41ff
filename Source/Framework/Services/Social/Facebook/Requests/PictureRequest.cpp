/*
 * Fetches one profile picture and delivers it as a texture. GetPicture chooses the address from
 * the log-in mode and starts Download as a routine, which waits frame by frame, decodes the bytes
 * and calls one of the two callbacks. The texture is named after its address with the access token
 * removed, so the name is stable when the token changes.
 */
#include "Source/Framework/Services/Social/Facebook/Requests/PictureRequest.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Base/PercentEncoding.h"
#include "Engine/Facebook/FB.h"
#include "Engine/Network/LegacyWebRequest.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Social/Facebook/FacebookServiceConsts.h"

namespace TovelGames::Framework::Services::Social::Facebook::Requests {
namespace {

using stavo::Facebook::FB;
using Success = std::function<void(const std::shared_ptr<const stavo::Texture2D>&)>;

const Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create("FacebookPictures"); }

// Gives nullopt only in limited log-in, when there is no profile or it has no image. Standard
// log-in yields an address even without a token, with the parameter's value left empty.
std::optional<std::string> PictureAddress(const std::string& graphBaseUrl, const std::string& userId, bool limitedLogin) {
  if (limitedLogin) {
    const auto profile = FB::CurrentProfile();
    if (!profile || profile->imageURL.empty()) return std::nullopt;
    return profile->imageURL;
  }
  const auto token = FB::IsLoggedIn() ? FB::CurrentAccessToken() : nullptr;
  const std::string size = std::to_string(PictureRequest::PicSize);
  // Neither the id nor the token can add segments, parameters or a fragment.
  return graphBaseUrl + sys::PercentEncodePathSegment(userId) + "/picture?width=" + size + "&height=" + size +
         "&access_token=" + sys::PercentEncodeQueryValue(token ? token->tokenString : std::string());
}

// The address without its "access_token" query parameter.
std::string WithoutAccessToken(const std::string& url) {
  const std::size_t query = url.find('?');
  if (query == std::string::npos) return url;
  std::string kept = url.substr(0, query);
  // The first parameter kept follows '?', later ones '&'. So
  // "p?access_token=x&width=200&height=200" becomes "p?width=200&height=200", and
  // "p?access_token=x" becomes plain "p".
  char separator = '?';
  for (std::size_t at = query + 1; at <= url.size();) {
    // For the last parameter find returns npos, which is cut to the text's length. Otherwise end +
    // 1 would wrap to 0 and the loop would begin again.
    const std::size_t end = std::min(url.find('&', at), url.size());
    const std::string parameter = url.substr(at, end - at);
    if (!parameter.starts_with("access_token=")) {
      kept += separator + parameter;
      separator = '&';
    }
    at = end + 1;
  }
  return kept;
}

// A downloaded picture's name: the MD5 of its address without the access token, so that the token never
// travels with the image (its name shows in logs and caches).
std::string PictureName(const std::string& url) { return Core::Crypto::CryptoExtensions::ToMD5(WithoutAccessToken(url)); }

// Size alone is not enough, since a real picture could have the same dimensions; the texture must
// also have no name.
bool IsPlaceholder(const stavo::Texture2D& texture) {
  return texture.name().empty() && texture.width() == stavo::Texture2D::PlaceholderSize &&
         texture.height() == stavo::Texture2D::PlaceholderSize;
}

// The text and callbacks are taken by value so that they live in the coroutine's frame; references
// could dangle once GetPicture returns and the routine is resumed in a later frame.
stavo::Routine Download(std::string url, int timeoutSeconds, Success success, std::function<void()> failure) {
  // Released with the routine, which aborts the download when its host went away.
  auto request = std::make_unique<stavo::LegacyWebRequest>(url, std::nullopt, stavo::WebHeaders(), timeoutSeconds);
  while (!request->isDone()) co_yield stavo::NextFrame{};
  // A failed request skips decoding and leaves a null texture, so transfer errors and bytes that
  // cannot be decoded share the failure branch below.
  const auto texture = request->error() ? nullptr : stavo::Texture2D::FromImageBytes(request->bytes(), PictureName(url));
  if (!texture || IsPlaceholder(*texture)) {
    if (failure) failure();
    co_return;
  }
  if (success) success(texture);
}

}  // namespace

void PictureRequest::GetPicture(const std::string& graphBaseUrl, const std::string& userId, bool limitedLogin,
                                Success success, std::function<void()> failure, int timeoutSeconds) {
  // Tested first, so in this phase no address is built and nothing is downloaded. This refusal and
  // the one below call failure before the method returns.
  if (Compliance::SunsetActivation::IsPhase2()) {
    if (failure) failure();
    return;
  }
  const std::optional<std::string> url = PictureAddress(graphBaseUrl, userId, limitedLogin);
  if (!url) {
    // PictureAddress comes back empty in limited log-in alone, which is why the message can name
    // that restriction.
    logger().Error("An error occurred while fetching picture: {0}", FacebookServiceConsts::LimitedLoginApiRestrictionError);
    if (failure) failure();
    return;
  }
  Core::SceneAttachment::AttachCoroutine(Download(*url, timeoutSeconds, std::move(success), std::move(failure)));
}

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests
