#include "Game/Shell/UI/ImageAdapter.h"

#include <utility>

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
  return image ? image->fillAmount() : 0;
}

void ImageAdapter::SetFillAmount(float fill) {
  if (stavo::Image* image = Target()) image->SetFillAmount(fill);
}

void ImageAdapter::SetSprite(std::shared_ptr<const stavo::Sprite> sprite) {
  if (stavo::Image* image = Target()) image->SetSprite(std::move(sprite));
}

void ImageAdapter::SetNativeSize() {
  if (stavo::Image* image = Target()) image->SetNativeSize();
}

}  // namespace Plovix::Shell
