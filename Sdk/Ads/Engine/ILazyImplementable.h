#pragma once
// The implementation switch shared by the client options and the contexts. An object is written once
// against the common model and switched to one implementation just before the runner starts:
// - StavoQade: the object itself carries the values;
// - Native: a fresh native mirror, built from the object's current state, carries them; the mirror
//   pushes that state to a new native object at once, and every later change of the object is
//   repeated on it while the object stays native;
// - any other value is stored only.
// Switching to Native again builds a new mirror; the previous one is no longer referenced and receives
// nothing more. The object owns its mirror, shared with the engine context's mirror built over it.
// Main thread only.

#include <memory>
#include <utility>

#include "Sdk/Ads/Engine/InitializationConfiguration.h"

namespace Qalvi::QADE {

template <class T>
class ILazyImplementable {
 public:
  virtual ~ILazyImplementable() = default;

  virtual InitializationConfiguration::Implementation Implementation() const = 0;
  virtual void SetImplementation(InitializationConfiguration::Implementation implementation) = 0;
  // The object that really carries the values: the object itself, its native mirror, or none before
  // the first switch.
  virtual T* RawImplementation() const = 0;
};

// The switch's state inside an implementable object.
template <class T>
class ImplementationSwitch {
 public:
  using Implementation = InitializationConfiguration::Implementation;

  Implementation Value() const { return value_; }
  T* Raw() const { return raw_; }
  // The native mirror while it is the raw implementation; none otherwise.
  const std::shared_ptr<T>& Mirror() const { return mirror_; }
  // A raw implementation is present and the stored implementation is Native.
  bool IsNative() const { return raw_ != nullptr && value_ == Implementation::Native; }

  // Stores the value and rebuilds the raw implementation; buildMirror() makes the native mirror and
  // may answer none when no mirror can be built.
  template <class BuildMirror>
  void Switch(Implementation value, T& self, BuildMirror&& buildMirror) {
    value_ = value;
    if (value == Implementation::StavoQade) {
      mirror_.reset();
      raw_ = &self;
    } else if (value == Implementation::Native) {
      mirror_ = std::forward<BuildMirror>(buildMirror)();
      raw_ = mirror_.get();
    }
  }

 private:
  Implementation value_ = Implementation::Native;
  T* raw_ = nullptr;
  std::shared_ptr<T> mirror_;
};

}  // namespace Qalvi::QADE
