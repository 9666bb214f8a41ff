#pragma once
// The player's left mouse button and its motion, in window pixels from the top left, and the window's
// close button, pushed into SDL's queue as the window system would. The window's host reads them in its
// next frame. Main thread, with a DesktopHost open.

namespace stavo::testing {

void PushMouseButton(bool down, int x, int y);
void PushMouseMotion(int x, int y);
void PushWindowClose();

}  // namespace stavo::testing
