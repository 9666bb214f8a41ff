/*
 * Turns a list of rectangles into a darkening layer with holes, and fades that layer in and out.
 * Initialize creates the off-screen renderer and must come before MaskRects, which hides the layer
 * and asks for a texture. ShowMask then puts the texture into the material, and a frame later the
 * caller's OnReady runs, the point from which AnimateIn shows the new mask. Clear destroys the
 * renderer, so another Initialize is needed before the next mask.
 */
#include "Game/Shell/UI/UIMaskComponent.h"

#include <utility>

#include "Base/Exception.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Shell/SceneAttach/SceneAttachment.h"
#include "Game/Shell/Utils/UIImageExtension.h"

namespace Plovix::Shell {
namespace {

using Assets::Scripts::Framework::SceneAttach::SceneAttachment;

// The callback is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the next frame resumes it.
stavo::Routine CallNextFrame(std::function<void()> callback) {
  co_yield stavo::NextFrame{};
  if (callback) callback();
}

}  // namespace

UIMaskComponent::UIMaskComponent(stavo::Prefab maskRendererTemplate, stavo::Color fillColor)
    : FillColor(fillColor), maskRendererTemplate(std::move(maskRendererTemplate)) {}

void UIMaskComponent::Initialize() {
  GetSceneObject().SetActive(false);
  // A repeated Initialize keeps the renderer it has, yet still hides the layer and resets its
  // alpha, sprite and colour.
  if (!_maskRenderer) {
    const stavo::Ref<stavo::SceneObject> renderer =
        maskRendererTemplate.Instantiate(stavo::Engine::Current().GetWorld(), RENDERER_POSITION, {0, 0, 0});
    _maskRenderer = renderer->GetComponent<UIMaskRenderer>();
    renderer->SetActive(false);
  }
  stavo::Image& image = TheImage();
  UIImageExtension::SetAlpha(image, 0);

  const int width = stavo::Screen::width();
  const int height = stavo::Screen::height();
  auto fill = std::make_shared<stavo::Texture2D>(width, height, stavo::TextureFormat::ARGB32);
  image.SetSprite(stavo::Sprite::Create(std::move(fill),
                                        {0, 0, static_cast<float>(width), static_cast<float>(height)}, {1, 1}));
  stavo::Material& material = TheMaterial();
  material.SetColor("_Color", FillColor);
  material.MarkChanged();
}

void UIMaskComponent::MaskRects(std::vector<MaskRect> rects, std::function<void()> OnReady) {
  UIMaskRenderer* renderer = _maskRenderer.Get();
  if (renderer == nullptr) throw sys::InvalidOperationException("The tutorial mask needs Initialize before MaskRects");
  // Hidden first, so the previous mask is not seen while the new one is being drawn.
  GetSceneObject().SetActive(false);
  // The renderer runs its routine on its own object, which has to be active before the call below.
  renderer->GetSceneObject().SetActive(true);
  // The callback holds a Ref, not `this`: if the layer is destroyed during the render, the texture
  // is dropped and OnReady does not run. It is `mutable` so that OnReady can be moved out of the
  // capture.
  renderer->RenderTextureWithMasks(
      std::move(rects), [self = stavo::Ref<UIMaskComponent>(*this), OnReady = std::move(OnReady)](
                            std::shared_ptr<stavo::RenderTexture> texture) mutable {
        if (UIMaskComponent* layer = self.Get()) layer->ShowMask(texture, std::move(OnReady));
      });
}

void UIMaskComponent::ShowMask(const std::shared_ptr<stavo::RenderTexture>& texture, std::function<void()> OnReady) {
  stavo::Material& material = TheMaterial();
  material.SetTexture("_MaskTex", texture);
  material.SetColor("_Color", FillColor);
  material.MarkChanged();
  // Runs on the SceneAttachment because the layer itself is inactive at this point and could not
  // carry a routine.
  SceneAttachment::AttachCoroutine(CallNextFrame(std::move(OnReady)));
}

void UIMaskComponent::AnimateIn(std::function<void()> onComplete) {
  GetSceneObject().SetActive(true);
  FadeTo(1, std::move(onComplete));
}

// Leaves the object active at alpha 0; MaskRects, Initialize or Clear deactivates it later.
void UIMaskComponent::AnimateOut(std::function<void()> onComplete) { FadeTo(0, std::move(onComplete)); }

void UIMaskComponent::FadeTo(float alpha, std::function<void()> onComplete) {
  // Two fades must not write the same colour. The new one sets out from the current alpha: turned
  // round at 0.4, it goes from 0.4 to 0 and still takes the full FADE_SECONDS.
  stavo::Tweens::Cancel(GetSceneObject());
  stavo::Image& image = TheImage();
  stavo::Tweens::Alpha<stavo::Color>(
      image, [&image] { return image.color(); }, [&image](stavo::Color color) { image.SetColor(color); }, alpha,
      FADE_SECONDS)
      ->SetEase(stavo::Ease::OutSine)
      .SetTimeBase(stavo::TweenTimeBase::Unscaled)
      .OnComplete(std::move(onComplete));
}

void UIMaskComponent::Clear() {
  GetSceneObject().SetActive(false);
  if (UIMaskRenderer* renderer = _maskRenderer.Get()) stavo::Engine::Current().DestroyImmediate(renderer->GetSceneObject());
  _maskRenderer = {};
}

stavo::Image& UIMaskComponent::TheImage() {
  if (!_image) _image = GetSceneObject().GetComponent<stavo::Image>();
  if (!_image) throw sys::InvalidOperationException("The tutorial mask needs an image on its object");
  return *_image;
}

stavo::Material& UIMaskComponent::TheMaterial() {
  const std::shared_ptr<stavo::Material>& material = TheImage().material();
  if (!material) throw sys::InvalidOperationException("The tutorial mask's image needs its mask material");
  return *material;
}

}  // namespace Plovix::Shell
