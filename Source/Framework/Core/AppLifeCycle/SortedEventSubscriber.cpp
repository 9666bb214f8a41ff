/*
 * Turns each notification call into events whose sender is the subscriber itself, so a handler
 * shared by several subscribers can tell them apart. Pause and focus changes are raised twice:
 * first on the event for that direction, then on the combined event whose argument carries the new
 * state.
 */
#include "Source/Framework/Core/AppLifeCycle/SortedEventSubscriber.h"

#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core {
namespace {

// Lets zero and above through unchanged: 0 gives 0, while -1 throws. It runs as an argument of the
// delegated constructor, so it throws before any member is built.
std::int32_t RequireFrameworkOrder(std::int32_t order) {
  if (order < 0) throw sys::ArgumentException("Below zero order reserved for frameworks.");
  return order;
}

}  // namespace

SortedEventSubscriber::SortedEventSubscriber(std::int32_t order, std::string name)
    : SortedEventSubscriber(FrameworkOrder{}, RequireFrameworkOrder(order), std::move(name)) {}

SortedEventSubscriber::SortedEventSubscriber(FrameworkOrder, std::int32_t order, std::string name)
    : order_(order), name_(std::move(name)) {}

void SortedEventSubscriber::NotifyPause() {
  onPause_.Raise(this);
  onPauseStateChanged_.Raise(this, {true});
}

void SortedEventSubscriber::NotifyResume() {
  onResume_.Raise(this);
  onPauseStateChanged_.Raise(this, {false});
}

void SortedEventSubscriber::NotifyGainFocus() {
  onGainFocus_.Raise(this);
  onFocusStateChanged_.Raise(this, {true});
}

void SortedEventSubscriber::NotifyLooseFocus() {
  onLooseFocus_.Raise(this);
  onFocusStateChanged_.Raise(this, {false});
}

void SortedEventSubscriber::NotifyQuit() { onQuit_.Raise(this); }

void SortedEventSubscriber::NotifyInternetAvailabilityChange(bool isOnline) {
  onInternetAvailabilityChange_.Raise(this, {isOnline});
}

}  // namespace TovelGames::Framework::Core
