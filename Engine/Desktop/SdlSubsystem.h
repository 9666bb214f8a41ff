#pragma once
// One initialisation of SDL subsystems (video, audio) for the object's lifetime. SDL counts them, so a
// window host and a sound output each hold their own and end them in any order. Main thread.

#include <cstdint>

namespace stavo {

class SdlSubsystem {
 public:
  // Throws DesktopError with SDL's reason when the subsystems do not start.
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  std::uint32_t flags_;
};

}  // namespace stavo
