#pragma once

#include <cstdint>
#include <string>

#include "Base/Event.h"
#include "Source/Framework/Core/AppLifeCycle/LifeCycleEventArgs.h"

namespace TovelGames::Framework::Core {

// A listener of the application's life cycle that AppLifeCycleManager notifies in ascending Order.
class ISortedEventSubscriber {
 public:
  using Event = sys::Event<LifeCycleEventSender>;

  virtual ~ISortedEventSubscriber() = default;
  virtual std::int32_t Order() const = 0;
  virtual const std::string& Name() const = 0;
  virtual Event& OnPause() = 0;
  virtual Event& OnResume() = 0;
  virtual Event& OnGainFocus() = 0;
  virtual Event& OnLooseFocus() = 0;
  virtual Event& OnQuit() = 0;
};

}  // namespace TovelGames::Framework::Core
