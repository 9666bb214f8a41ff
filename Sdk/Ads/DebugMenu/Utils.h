#pragma once
// Picture helpers of the debug menu's panels.

#include <memory>

#include "Engine/Rendering/Texture2D.h"

namespace Qalvi::QADE::DebugMenu::Utils {

// A new picture of targetWidth × targetHeight in the source's format, each pixel (column, row) the
// source's bilinear sample at (column / targetWidth, row / targetHeight); the source is unchanged.
// Throws std::invalid_argument for a negative size.
std::shared_ptr<stavo::Texture2D> ResizeTexture2D(const stavo::Texture2D& source, int targetWidth, int targetHeight);

}  // namespace Qalvi::QADE::DebugMenu::Utils
