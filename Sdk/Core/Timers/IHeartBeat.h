#pragma once
// A repeating beat raised on a dispatcher's thread; handlers run in the order they were added.

#include "Base/Event.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Threading {

class IHeartBeat : public Util::IDisposable {
 public:
  virtual sys::Event<>& HeartBeat() = 0;
};

}  // namespace Qalvi::Core::Threading
