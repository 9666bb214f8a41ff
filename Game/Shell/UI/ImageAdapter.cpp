#include "Game/Shell/UI/ImageAdapter.h"

#include <memory>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

namespace Plovix::Shell {

stavo::Image* ImageAdapter::Target() const { return GetSceneObject().GetComponent<stavo::Image>().Get(); }

stavo::Color ImageAdapter::color() const {
  const stavo::Image* image = Target();
  return image ? image->color() : stavo::Color::White();
}

void ImageAdapter::SetColor(stavo::Color color) {
  if (stavo::Image* image = Target()) image->SetColor(color);
}

float ImageAdapter::fillAmount() const {
  const stavo::Image* image = Target();
  return image ? image->fillAmount() : 0.0f;
}

void ImageAdapter::SetFillAmount(float fill) {
  if (stavo::Image* image = Target()) image->SetFillAmount(fill);
}

// The image shares sprites; the screens hand theirs over by reference, so the image gets its own copy
// (a name and a shared texture, no pixels).
void ImageAdapter::SetSprite(const stavo::Sprite& sprite) {
  if (stavo::Image* image = Target()) image->SetSprite(std::make_shared<const stavo::Sprite>(sprite));
}

void ImageAdapter::SetNativeSize() {
  if (stavo::Image* image = Target()) image->SetNativeSize();
}

}  // namespace Plovix::Shell
