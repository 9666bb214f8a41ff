/*
 * Gives a texture pixels that can be drawn into, made on first use and dropped by Release, and
 * reaches the active texture through the current engine's rendering state.
 */
#include "Engine/Rendering/RenderTexture.h"

#include <stdexcept>
#include <utility>

#include "Engine/Host/Engine.h"

namespace stavo {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(width, height), depth_(depth), format_(format) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture needs a positive size");
}

bool RenderTexture::Create() {
  // Existing pixels are kept, so a repeated call does not clear a picture already drawn.
  if (!IsCreated()) mutablePixels() = PixelSurface(width(), height(), Rgba8{0, 0, 0, 0});
  return true;
}

void RenderTexture::Release() { mutablePixels() = PixelSurface(); }

PixelSurface& RenderTexture::surface() {
  Create();
  return mutablePixels();
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return Engine::Current().Rendering().activeRenderTexture; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
  Engine::Current().Rendering().activeRenderTexture = std::move(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
  // Each call makes a new texture rather than reusing a released one; a size that is not positive
  // throws from the constructor.
  auto texture = std::make_shared<RenderTexture>(width, height, depth, format);
  texture->Create();
  return texture;
}

}  // namespace stavo
