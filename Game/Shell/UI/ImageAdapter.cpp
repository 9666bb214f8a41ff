/*
 * Passes tints, fills and sizing on to the Image that Target finds at the moment of the call; with
 * no pointer held between calls, an image added or destroyed later is noticed at once.
 */
#include "Game/Shell/UI/ImageAdapter.h"

#include <memory>

#include "Engine/Rendering/Sprites.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

namespace Plovix::Shell {

stavo::Image* ImageAdapter::Target() const { return GetSceneObject().GetComponent<stavo::Image>().Get(); }

stavo::Color ImageAdapter::color() const {
  const stavo::Image* image = Target();
  return image != nullptr ? image->color() : stavo::Color::White();
}

void ImageAdapter::SetColor(stavo::Color color) {
  if (stavo::Image* image = Target()) image->SetColor(color);
}

float ImageAdapter::fillAmount() const {
  const stavo::Image* image = Target();
  return image != nullptr ? image->fillAmount() : 0.0f;
}

void ImageAdapter::SetFillAmount(float fill) {
  if (stavo::Image* image = Target()) image->SetFillAmount(fill);
}

void ImageAdapter::SetSprite(const stavo::Sprite& sprite) {
  stavo::Image* image = Target();
  if (image == nullptr) return;
  image->SetSprite(sprite.texture ? std::make_shared<const stavo::Sprite>(sprite) : stavo::Sprites::Load(sprite.name));
}

// The size follows the sprite the image holds at the time of the call, so set a new sprite first
// and size afterwards.
void ImageAdapter::SetNativeSize() {
  if (stavo::Image* image = Target()) image->SetNativeSize();
}

}  // namespace Plovix::Shell
