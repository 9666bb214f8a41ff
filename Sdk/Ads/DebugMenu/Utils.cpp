#include "Sdk/Ads/DebugMenu/Utils.h"

namespace Qalvi::QADE::DebugMenu::Utils {

std::shared_ptr<stavo::Texture2D> ResizeTexture2D(const stavo::Texture2D& source, int targetWidth, int targetHeight) {
  auto resized = std::make_shared<stavo::Texture2D>(targetWidth, targetHeight, source.format());
  const float stepU = 1.0f / static_cast<float>(targetWidth);
  const float stepV = 1.0f / static_cast<float>(targetHeight);
  for (int row = 0; row < targetHeight; ++row) {
    for (int column = 0; column < targetWidth; ++column) {
      resized->SetPixel(column, row,
                        source.GetPixelBilinear(stepU * static_cast<float>(column), stepV * static_cast<float>(row)));
    }
  }
  resized->Apply();
  return resized;
}

}  // namespace Qalvi::QADE::DebugMenu::Utils
