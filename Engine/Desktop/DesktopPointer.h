#pragma once
// Turns the mouse and touch screens into the fingers the game sees. The left mouse button is finger 0:
// it begins on press, moves while held (a held finger without motion is stationary, as the input makes
// it) and ends on release; touch-screen fingers take the lowest free id from 1. Positions are drawable
// pixels with the origin at the lower left. Motion is merged per poll, so a fast drag reaches the game
// as one move per frame rather than a backlog of them. Losing focus cancels every finger down.
// Platform-events phase, main thread.

#include <SDL.h>

#include <map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputState.h"
#include "Engine/Input/Touch.h"

namespace stavo {

class DesktopWindow;

class DesktopPointer {
 public:
  static constexpr int kMouseFinger = 0;

  DesktopPointer(InputState& input, const DesktopWindow& window) : input_(input), window_(window) {}

  // Takes mouse-button, mouse-motion and finger events; ignores the rest.
  void Handle(const SDL_Event& event);
  void CancelAll();
  // Hands this poll's events to the input, in order.
  void Flush();

 private:
  struct PendingTouch {
    int finger;
    TouchPhase phase;
    Vector2 position;
  };

  void Queue(int finger, TouchPhase phase, Vector2 position);
  Vector2 FromWindow(int x, int y) const;
  Vector2 FromNormalised(float x, float y) const;
  int FreeFingerId() const;

  InputState& input_;
  const DesktopWindow& window_;
  std::vector<PendingTouch> pending_;
  bool mouseDown_ = false;
  Vector2 mousePosition_;
  // SDL's finger → the game's finger, with its last position (for a cancel).
  std::map<SDL_FingerID, int> touchFingers_;
  std::map<int, Vector2> touchPositions_;
};

}  // namespace stavo
