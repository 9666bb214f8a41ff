/*
 * Turns the texture handed to a page into a sprite of its full size and passes that same texture
 * to the listeners.
 */
#include "Game/Core/Menus/ShareContent.h"

#include <utility>

namespace Plovix::Shell::MenuSystem {

void ShareContent::SetTexture(std::shared_ptr<stavo::Texture2D> texture) {
  if (_shareTexture) return;
  _shareTexture = std::move(texture);
  stavo::Image* image = shareImage.Get();
  if (image == nullptr || !_shareTexture) return;
  image->SetSprite(stavo::Sprite::Create(
      _shareTexture, {0, 0, static_cast<float>(_shareTexture->width()), static_cast<float>(_shareTexture->height())},
      {0.5f, 0.5f}));
}

void ShareContent::OnShare() {
  if (!_shareTexture || onShareImage_.Count() == 0) return;
  // The copy keeps the image alive during the call, even if a listener destroys the page.
  const std::shared_ptr<stavo::Texture2D> texture = _shareTexture;
  onShareImage_.Raise(*this, texture);
}

}  // namespace Plovix::Shell::MenuSystem
