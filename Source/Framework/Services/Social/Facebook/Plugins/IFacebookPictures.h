#pragma once
// Facebook profile pictures, kept an hour in memory. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Rendering/Texture2D.h"
#include "Source/Framework/Services/Social/Facebook/Plugins/IFacebookApiPlugin.h"

namespace TovelGames::Framework::Services::Social::Facebook {

class IFacebookPictures : public IFacebookApiPlugin {
 public:
  using PictureSuccess = std::function<void(const std::shared_ptr<const stavo::Texture2D>& texture)>;

  virtual void GetPicture(const std::string& userId, PictureSuccess success, std::function<void()> failure) = 0;
  // Loads each user's picture into the cache.
  virtual void WarmupCache(const std::vector<std::string>& userIds) = 0;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
