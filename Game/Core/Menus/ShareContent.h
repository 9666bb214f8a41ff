#pragma once
// One share page: it keeps the first image handed to it, shows it on its picture, and, from its share
// button, offers it to whoever listens. Main thread only.

#include <memory>
#include <string>

#include "Base/Event.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"

namespace Plovix::Shell::MenuSystem {

class ShareContent final : public stavo::Component {
 public:
  // The page and its image.
  sys::Event<ShareContent&, const std::shared_ptr<stavo::Texture2D>&>& OnShareImage() { return onShareImage_; }

  // The share image's name, sent with the share event.
  std::string ID;
  // Scene data: the page's picture, which takes the whole image centred on it; may be missing.
  stavo::Ref<stavo::Image> shareImage;

  const std::shared_ptr<stavo::Texture2D>& texture() const { return _shareTexture; }
  // Only the first texture counts.
  void SetTexture(std::shared_ptr<stavo::Texture2D> texture);
  // The page's share button: raises OnShareImage when the page has an image and a listener.
  void OnShare();

 private:
  sys::Event<ShareContent&, const std::shared_ptr<stavo::Texture2D>&> onShareImage_;
  std::shared_ptr<stavo::Texture2D> _shareTexture;
};

}  // namespace Plovix::Shell::MenuSystem
