#pragma once
// What every object of the ad model offers: its one disposal, after which it does nothing more.
// DisposalProtocol gives the run-time side of it: Dispose() runs the class's Dispose(true) once asked
// and then marks the object as disposed, so that a wrapper's end-of-life check knows it was released
// properly. Each implementation makes every Dispose(true) after the first do nothing. A class that
// overrides Dispose(bool) hides Dispose() from its own callers unless it says `using Base::Dispose;`.

namespace Qalvi::QADE {

class AdObject {
 public:
  AdObject() = default;
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;
  virtual ~AdObject() = default;

  virtual void Dispose() = 0;
};

template <class Base>
class DisposalProtocol : public Base {
 public:
  void Dispose() override {
    Dispose(true);
    disposedForRunTime_ = true;
  }

 protected:
  virtual void Dispose(bool disposing) = 0;
  // True once Dispose() has run; an object dropped without it leaks its native side.
  bool DisposedForRunTime() const { return disposedForRunTime_; }

 private:
  bool disposedForRunTime_ = false;
};

}  // namespace Qalvi::QADE
