#pragma once
// A desktop host on SDL's offscreen video driver (no X server needed) in a fresh folder, and the SDL
// events a player would cause besides the mouse's, pushed into SDL's queue as the window system would.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Desktop/Testing/MouseEvents.h"
#include "Engine/Desktop/Testing/OffscreenDisplay.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"

namespace stavo::testing {

class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest() { StartHost(); }

  void StartHost(DesktopOptions options = {}) {
    host_.reset();
    host_ = std::make_unique<DesktopHost>(TestConfig(folder_.Path()), std::move(options));
  }
  DesktopHost& Host() { return *host_; }
  void RunFrame() { ASSERT_EQ(host_->Run(1), 1); }

  static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y);
  static void PushKey(bool down, SDL_Keycode key);
  static void PushText(const std::string& text);
  static void PushWindowEvent(SDL_WindowEventID event);

  // "<finger>:<phase>@<x>,<y>" for every touch the game sees this frame.
  std::vector<std::string> Touches();

  OffscreenDisplay display_;
  TemporaryFolder folder_;
  std::unique_ptr<DesktopHost> host_;
};

}  // namespace stavo::testing
