/*
 * Forwards a request by name to the current engine's sprite library and resources.
 */
#include "Engine/Rendering/Sprites.h"

#include "Engine/Host/Engine.h"

namespace stavo {

std::shared_ptr<const Sprite> Sprites::Load(std::string_view name) {
  Engine& engine = Engine::Current();
  return engine.Rendering().sprites.Load(name, engine.GetResources());
}

}  // namespace stavo
