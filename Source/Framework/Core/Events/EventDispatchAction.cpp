#include "Source/Framework/Core/Events/EventDispatchAction.h"

namespace TovelGames::Framework::Core {

EventDispatchAction::EventDispatchAction(Function function) : function_(std::move(function)) {
  if (!function_) return;
  identity_ = std::make_shared<const int>(0);
  target_ = identity_.get();
}

bool EventDispatchAction::operator==(const EventDispatchAction& other) const {
  if (!*this || !other) return !*this && !other;
  return target_ == other.target_ && methodType_ == other.methodType_ && method_ == other.method_;
}

}  // namespace TovelGames::Framework::Core
