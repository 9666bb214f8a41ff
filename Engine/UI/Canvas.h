#pragma once
// The root of a drawn UI layer: everything below it is drawn together, canvases with a higher sorting
// order above those with a lower one. State only when headless.

#include "Engine/Scene/Component.h"

namespace stavo {

class Canvas final : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  int sortingOrder_ = 0;
};

}  // namespace stavo
