#include "Engine/UI/EventSystem.h"

namespace stavo {
namespace {

// The handle dies with its object, so an ended engine leaves no current event system behind.
Ref<EventSystem>& Current() {
  static Ref<EventSystem> current;
  return current;
}

}  // namespace

Ref<EventSystem> EventSystem::current() { return Current(); }

bool EventSystem::IsHandlingInput() {
  const EventSystem* system = Current().Get();
  return system != nullptr && system->IsActiveAndEnabled();
}

void EventSystem::OnEnable() { Current() = Ref<EventSystem>(*this); }

}  // namespace stavo
