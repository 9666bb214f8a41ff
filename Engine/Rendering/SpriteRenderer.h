#pragma once
// A sprite's drawing state. Headless it only holds state; a front-end draws it.

#include <string>

#include "Engine/Rendering/Color.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class SpriteRenderer : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  const std::string& SortingLayerName() const { return sortingLayer_; }
  // Throws std::invalid_argument for a name missing from SortingLayers, so a typo cannot sort silently.
  void SetSortingLayerName(std::string name);
  // Position of the layer in SortingLayers (0 when the list was reconfigured without it).
  int SortingLayerIndex() const;

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  Color color_ = Color::White();
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace stavo
