#include "Engine/Host/RealTimeLoop.h"

#include <chrono>
#include <thread>

#include "Engine/Host/Engine.h"

namespace stavo {

int RunRealTime(Engine& engine, std::optional<int> maxFrames) {
  using Clock = std::chrono::steady_clock;
  TimeKeeper& time = engine.GetTime();
  time.SetMaximumDeltaTime(kMaximumScaledFrameDelta);
  int frames = 0;
  Clock::time_point last = Clock::now();
  while (!engine.HasQuit() && (!maxFrames || frames < *maxFrames)) {
    const int rate = time.targetFrameRate() > 0 ? time.targetFrameRate() : kDefaultTargetFrameRate;
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
    const Clock::time_point now = Clock::now();
    engine.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    ++frames;
  }
  return frames;
}

}  // namespace stavo
