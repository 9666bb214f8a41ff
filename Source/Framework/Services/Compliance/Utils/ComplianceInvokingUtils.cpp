/*
 * Defers actions in two ways: timed calls become coroutines attached through SceneAttachment, and
 * online calls become a one-time subscription to the connectivity event. Empty actions are
 * accepted and do nothing when their turn comes.
 */
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"

#include <memory>

#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/AppLifeCycle/AppLifeCycleManager.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// The action is taken by value, so it lives in the coroutine's frame; a reference to the caller's
// argument would dangle after the yield.
stavo::Routine RunOnNextFrame(ComplianceInvokingUtils::Action action) {
  co_yield stavo::NextFrame{};
  if (action) action();
}

stavo::Routine RunAfter(ComplianceInvokingUtils::Action action, float inSeconds) {
  co_yield stavo::WaitForSeconds{inSeconds};
  if (action) action();
}

}  // namespace

void ComplianceInvokingUtils::InvokeOnNextFrame(Action action) {
  Core::SceneAttachment::AttachCoroutine(RunOnNextFrame(std::move(action)));
}

void ComplianceInvokingUtils::InvokeAfterSomeTime(Action action, float inSeconds) {
  Core::SceneAttachment::AttachCoroutine(RunAfter(std::move(action), inSeconds));
}

bool ComplianceInvokingUtils::InvokeOnline(const Core::Logging::Logger& logger, const IPlatformLayer& platformLayer,
                                           Action action, const std::optional<std::string>& purposeString) {
  if (platformLayer.IsInternetReachable()) {
    // The answer reports reachability, not that something ran: an empty action still gives true.
    if (action) action();
    return true;
  }
  // The handler removes itself on the first online report; the flag keeps a report raised while it is
  // being removed from running the action twice.
  struct Waiting {
    sys::SubscriptionId id = 0;
    bool done = false;
  };
  // Subscribe returns the id only after the handler has been built, so both share this struct; an
  // id captured by value would still be 0.
  auto waiting = std::make_shared<Waiting>();
  auto& event = Core::AppLifeCycleManager::Instance().OnInternetAvailabilityChange();
  waiting->id =
      event.Subscribe([waiting, &event, &logger, action = std::move(action), purpose = purposeString.value_or("N/A")](
                          Core::LifeCycleEventSender, const Core::InternetAvailabilityChangeEventArgs& args) {
        // Offline reports leave the subscription in place, so the wait goes on.
        if (!args.IsOnline || waiting->done) return;
        waiting->done = true;
        logger.Debug("Internet is reachable now. Invoking the action: {0}", purpose);
        event.Unsubscribe(waiting->id);
        if (action) action();
      });
  return false;
}

}  // namespace TovelGames::Framework::Services::Compliance
