#pragma once
// Reports taps on the box collider of its object: a touch that begins this frame and whose first hit
// along the main camera's ray is that collider raises OnTapped in the update phase of the frame. It
// works apart from any selection input, for objects that only react to a tap.

#include "Base/Event.h"
#include "Engine/Scene/Component.h"

namespace stavo {

class ColliderTap final : public Component {
 public:
  sys::Event<> OnTapped;

 protected:
  void Update() override;
};

}  // namespace stavo
