#include "Source/Framework/Core/Tasks/FrameControlledTaskRunnableAbstract.h"

#include <typeinfo>
#include <utility>

namespace TovelGames::Framework::Core {

sys::SubscriptionId FrameControlledTaskRunnableAbstract::AddOnComplete(CompleteHandler handler) {
  return onComplete_.Subscribe(std::move(handler));
}

bool FrameControlledTaskRunnableAbstract::RemoveOnComplete(sys::SubscriptionId id) { return onComplete_.Unsubscribe(id); }

Logging::Logger& FrameControlledTaskRunnableAbstract::logger() const {
  Logging::Logger* known = logger_.load();
  if (known == nullptr) {
    known = &Logging::Logger::Factory::Create(typeid(*this));
    logger_.store(known);
  }
  return *known;
}

void FrameControlledTaskRunnableAbstract::RaiseOnComplete(const FrameControlledTaskExecutionContext& sender,
                                                          const FrameControlledTaskCompleteEventArgs& args) {
  onComplete_.Raise(sender, args);
}

}  // namespace TovelGames::Framework::Core
