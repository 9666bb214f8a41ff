#pragma once
// A picture a camera draws into (its target texture), read back with Texture2D::ReadPixels while it is
// the active render texture. Shared through shared_ptr: a camera, the code that made it and the
// active slot may hold it at once, and its pixels are freed with the last holder. Main thread; the
// active slot belongs to the running engine.

#include <memory>

#include "Engine/Rendering/Texture.h"

namespace stavo {

enum class RenderTextureFormat { ARGB32 };

class RenderTexture : public Texture {
 public:
  // Throws std::invalid_argument for a size that is not positive. The pixels exist from Create (or the
  // first drawing) on.
  RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }

  // Makes the pixels (transparent black) unless they exist; true.
  bool Create();
  // Frees the pixels; the next Create or drawing makes them again.
  void Release();
  bool IsCreated() const { return !pixels().empty(); }
  // What a camera draws into; creates the pixels when they do not exist.
  PixelSurface& surface();

  // The texture ReadPixels reads; none for the screen.
  static std::shared_ptr<RenderTexture> active();
  static void SetActive(std::shared_ptr<RenderTexture> texture);

  // A texture for short use. The caller's handle is given up by ReleaseTemporary; the texture lives on
  // while anyone else (a camera's target) still holds it.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::ARGB32);
  static void ReleaseTemporary(std::shared_ptr<RenderTexture>& texture) { texture.reset(); }

 private:
  int depth_;
  RenderTextureFormat format_;
};

}  // namespace stavo
