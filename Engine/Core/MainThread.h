#pragma once
// The identity of the thread that runs the frame loop, and the error raised when main-thread-only
// engine calls (creating objects, adding components, destroying) come from anywhere else.

#include <string_view>
#include <thread>

#include "Base/Exception.h"

namespace stavo {

// Raised by object creation, component addition and destruction off the main thread, or while the
// engine is constructing a component (inside a component's constructor or member initialisers).
class ThreadAffinityError : public sys::Exception {
 public:
  using sys::Exception::Exception;
};

class MainThread {
 public:
  // True on the thread recorded by the running engine.
  static bool IsCurrent();
  static std::thread::id Id();
  // Called by the engine when it starts, on the thread that will run its frames.
  static void RecordCurrent();
  // Throws ThreadAffinityError naming `operation` unless called on the main thread.
  static void Require(std::string_view operation);
};

}  // namespace stavo
