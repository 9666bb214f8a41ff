/*
 * Declares the in-memory picture cache that stands behind the service's Picture() plug-in,
 * together with the hour-long lifetime of its entries.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Source/Framework/Services/Social/Facebook/Plugins/IFacebookPictures.h"

namespace TovelGames::Framework::Services::Social::Facebook {

// Must be owned by a std::shared_ptr before GetPicture is called. Otherwise weak_from_this() is
// empty and each download's answer is dropped.
class PictureImplementation final : public IFacebookPictures, public std::enable_shared_from_this<PictureImplementation> {
 public:
  // In seconds. An entry of exactly this age already counts as expired.
  static constexpr std::int64_t PictureCacheExpirationDuration = 3600;

  // graphBaseUrl: the Graph API's address, ending in "/".
  PictureImplementation(IFacebookService& service, std::string graphBaseUrl)
      : _service(service), _graphBaseUrl(std::move(graphBaseUrl)) {}

  IFacebookService& Service() const override { return _service; }
  void GetPicture(const std::string& userId, PictureSuccess success, std::function<void()> failure) override;
  void WarmupCache(const std::vector<std::string>& userIds) override;

 private:
  struct TextureCache {
    std::shared_ptr<const stavo::Texture2D> Texture;
    std::int64_t Timestamp;
  };

  // Keyed by the requested user id. An expired entry stays until a new download for that id
  // overwrites it.
  std::map<std::string, TextureCache> _pictureCache;
  IFacebookService& _service;
  std::string _graphBaseUrl;
};

}  // namespace TovelGames::Framework::Services::Social::Facebook
