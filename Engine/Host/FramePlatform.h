#pragma once
// What a host with a real platform (a window, or a capture of the last frame) plugs into the engine's
// frame. The engine calls it on the main thread: PollEvents at the start of the platform-events phase (2),
// before the frame's input is applied, so the touches, keys, text, pause and focus it queues take effect
// in that same frame; Render in the render phase (11), before the routines waiting for the end of the
// frame. The host owns it and takes it off the engine before it goes.

namespace stavo {

class FramePlatform {
 public:
  virtual ~FramePlatform() = default;
  virtual void PollEvents() = 0;
  virtual void Render() = 0;
};

}  // namespace stavo
