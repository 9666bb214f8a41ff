#pragma once
// The download of one profile picture.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Rendering/Texture2D.h"

namespace TovelGames::Framework::Services::Social::Facebook::Requests {

struct PictureRequest {
  static constexpr int PicSize = 200;
  // Longest time a whole download may take, so that every request ends in one answer.
  static constexpr int DownloadTimeoutSeconds = 30;

  // Downloads on the framework's persistent routine host. With limited log-in the picture is the
  // profile's image, whatever the user id; else the Graph picture of that user, the id one path segment
  // and the access token one query value. A download error, a time-out or the engine's placeholder image
  // is a failure.
  static void GetPicture(const std::string& graphBaseUrl, const std::string& userId, bool limitedLogin,
                         std::function<void(const std::shared_ptr<const stavo::Texture2D>&)> success,
                         std::function<void()> failure, int timeoutSeconds = DownloadTimeoutSeconds);
};

}  // namespace TovelGames::Framework::Services::Social::Facebook::Requests
