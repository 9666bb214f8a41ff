#pragma once
// The tutorials' darkening layer: a full-screen UI image whose "UI/Mask" material draws "_Color"
// everywhere except the squares of its "_MaskTex", a texture its UIMaskRenderer draws off screen. The
// layer is hidden, fading in, shown, fading out, or shown at alpha 0; it stays hidden while a mask is
// rendered and only AnimateIn shows it.
//
// A component beside the layer's stavo::Image, whose material it drives; it owns its renderer (an
// instance of `maskRendererTemplate`) from Initialize to Clear, inactive except while a mask renders.
// A mask takes three frames to render and one more, on the game's SceneAttachment, to reach the layer.
// The fades run 0.2 s in real time, so a popup that stops the game's time does not hold them. Main
// thread only.

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"
#include "Game/Shell/UI/IUIMask.h"
#include "Game/Shell/UI/UIMaskRenderer.h"

namespace Plovix::Shell {

class UIMaskComponent final : public stavo::Component, public IUIMask {
 public:
  static constexpr stavo::Vector3 RENDERER_POSITION{2000, 2000, 0};
  static constexpr float FADE_SECONDS = 0.2f;

  explicit UIMaskComponent(stavo::Prefab maskRendererTemplate, stavo::Color fillColor = {0, 0, 0, 1});

  void Initialize() override;
  // Throws sys::InvalidOperationException without a renderer (before Initialize, after Clear).
  void MaskRects(std::vector<MaskRect> rects, std::function<void()> OnReady) override;
  void AnimateIn(std::function<void()> onComplete) override;
  void AnimateOut(std::function<void()> onComplete) override;
  void Clear() override;

  // None outside Initialize … Clear.
  const stavo::Ref<UIMaskRenderer>& MaskRenderer() const { return _maskRenderer; }

  stavo::Color FillColor;

 private:
  // Throws sys::InvalidOperationException when the object has no image with a material.
  stavo::Image& TheImage();
  stavo::Material& TheMaterial();
  void ShowMask(const std::shared_ptr<stavo::RenderTexture>& texture, std::function<void()> OnReady);
  void FadeTo(float alpha, std::function<void()> onComplete);

  stavo::Prefab maskRendererTemplate;
  stavo::Ref<stavo::Image> _image;
  stavo::Ref<UIMaskRenderer> _maskRenderer;
};

}  // namespace Plovix::Shell
