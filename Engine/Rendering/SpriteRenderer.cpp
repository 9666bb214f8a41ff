#include "Engine/Rendering/SpriteRenderer.h"

#include <stdexcept>

#include "Engine/Rendering/SortingLayers.h"

namespace stavo {

void SpriteRenderer::SetSortingLayerName(std::string name) {
  if (!SortingLayers::IndexOf(name)) throw std::invalid_argument("Unknown sorting layer \"" + name + "\".");
  sortingLayer_ = std::move(name);
}

int SpriteRenderer::SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer_).value_or(0); }

}  // namespace stavo
