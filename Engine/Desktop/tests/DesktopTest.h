#pragma once
// A desktop host on SDL's offscreen video driver (no X server needed) in a fresh folder, and the SDL
// events a player would cause, pushed into SDL's queue as the window system would.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Desktop/DesktopHost.h"
#include "Engine/Testing/ScopedVariable.h"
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

  static void PushMouseButton(bool down, int x, int y);
  static void PushMouseMotion(int x, int y);
  static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y);
  static void PushKey(bool down, SDL_Keycode key);
  static void PushText(const std::string& text);
  static void PushWindowEvent(SDL_WindowEventID event);

  // "<finger>:<phase>@<x>,<y>" for every touch the game sees this frame.
  std::vector<std::string> Touches();

  ScopedVariable videoDriver_{"SDL_VIDEODRIVER", "offscreen"};
  // An accelerated renderer would load Mesa's GL stack, which leaks as it unloads; the sanitizer build
  // is to find our leaks, so these tests draw through SDL's software renderer and framebuffer.
  ScopedVariable renderDriver_{"SDL_RENDER_DRIVER", "software"};
  ScopedVariable framebuffer_{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
  TemporaryFolder folder_;
  std::unique_ptr<DesktopHost> host_;
};

}  // namespace stavo::testing
