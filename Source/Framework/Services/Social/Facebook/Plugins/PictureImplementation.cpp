/*
 * Answers picture requests from memory while an entry is fresh, and otherwise downloads the
 * picture and stores it. The callbacks given to the request hold a weak pointer, so an answer that
 * arrives after the plug-in is gone is dropped without a call to the user.
 */
#include "Source/Framework/Services/Social/Facebook/Plugins/PictureImplementation.h"

#include <utility>

#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Social/Facebook/IFacebookService.h"
#include "Source/Framework/Services/Social/Facebook/Requests/PictureRequest.h"

namespace TovelGames::Framework::Services::Social::Facebook {
namespace {

std::int64_t CurrentEpochSeconds() { return Core::Time::DateTimeUtils::GetCurrentEpochSeconds(); }

}  // namespace

void PictureImplementation::GetPicture(const std::string& userId, PictureSuccess success, std::function<void()> failure) {
  const auto cached = _pictureCache.find(userId);
  // An entry stamped 1000 is served up to second 4599; at 4600 the difference is 3600 and a new
  // download starts. A hit calls success before this method returns.
  if (cached != _pictureCache.end() && CurrentEpochSeconds() - cached->second.Timestamp < PictureCacheExpirationDuration) {
    if (success) success(cached->second.Texture);
    return;
  }
  const std::weak_ptr<PictureImplementation> weak = weak_from_this();
  Requests::PictureRequest::GetPicture(
      _graphBaseUrl, userId, _service.IsLimitedLoginActive(),
      [weak, userId, success = std::move(success)](const std::shared_ptr<const stavo::Texture2D>& texture) {
        const auto self = weak.lock();
        if (!self) return;
        // Stored before success runs, so a callback that asks for the same id again finds the
        // entry.
        self->_pictureCache[userId] = TextureCache{texture, CurrentEpochSeconds()};
        if (success) success(texture);
      },
      [weak, failure = std::move(failure)] {
        if (!weak.expired() && failure) failure();
      });
}

void PictureImplementation::WarmupCache(const std::vector<std::string>& userIds) {
  // Null callbacks are allowed because GetPicture tests both before calling them.
  for (const std::string& userId : userIds) GetPicture(userId, nullptr, nullptr);
}

}  // namespace TovelGames::Framework::Services::Social::Facebook
