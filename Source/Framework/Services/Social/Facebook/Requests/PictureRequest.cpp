#include "Source/Framework/Services/Social/Facebook/Requests/PictureRequest.h"

#include <optional>
#include <utility>

#include "Engine/Facebook/FB.h"
#include "Engine/Network/LegacyWebRequest.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Social/Facebook/FacebookServiceConsts.h"

namespace TovelGames::Framework::Services::Social::Facebook::Requests {
namespace {

using stavo::Facebook::FB;
using Success = std::function<void(const std::shared_ptr<const stavo::Texture2D>&)>;

const Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create("FacebookPictures"); }

std::optional<std::string> PictureAddress(const std::string& graphBaseUrl, const std::string& userId, bool limitedLogin) {
  if (limitedLogin) {
    const auto profile = FB::CurrentProfile();
    if (!profile || profile->imageURL.empty()) return std::nullopt;
    return profile->imageURL;
  }
  const auto token = FB::IsLoggedIn() ? FB::CurrentAccessToken() : nullptr;
  const std::string size = std::to_string(PictureRequest::PicSize);
  return graphBaseUrl + userId + "/picture?width=" + size + "&height=" + size +
         "&access_token=" + (token ? token->tokenString : std::string());
}

bool IsPlaceholder(const stavo::Texture2D& texture) {
  return texture.name().empty() && texture.width() == stavo::Texture2D::PlaceholderSize &&
         texture.height() == stavo::Texture2D::PlaceholderSize;
}

stavo::Routine Download(std::string url, Success success, std::function<void()> failure) {
  // Released with the routine, which aborts the download when its host went away.
  auto request = std::make_unique<stavo::LegacyWebRequest>(url);
  while (!request->isDone()) co_yield stavo::NextFrame{};
  const auto texture = request->error() ? nullptr : stavo::Texture2D::FromImageBytes(request->bytes(), url);
  if (!texture || IsPlaceholder(*texture)) {
    if (failure) failure();
    co_return;
  }
  if (success) success(texture);
}

}  // namespace

void PictureRequest::GetPicture(const std::string& graphBaseUrl, const std::string& userId, bool limitedLogin,
                                Success success, std::function<void()> failure) {
  if (Compliance::SunsetActivation::IsPhase2()) {
    if (failure) failure();
    return;
  }
  const std::optional<std::string> url = PictureAddress(graphBaseUrl, userId, limitedLogin);
  if (!url) {
    logger().Error("An error occurred while fetching picture: {0}", FacebookServiceConsts::LimitedLoginApiRestrictionError);
    if (failure) failure();
    return;
  }
  Core::SceneAttachment::AttachCoroutine(Download(*url, std::move(success), std::move(failure)));
}

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests
