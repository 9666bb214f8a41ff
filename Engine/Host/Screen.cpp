#include "Engine/Host/Screen.h"

#include "Engine/Host/Engine.h"

namespace stavo {

int Screen::width() { return Engine::Current().GetScreen().width; }
int Screen::height() { return Engine::Current().GetScreen().height; }
float Screen::dpi() { return Engine::Current().GetScreen().dpi; }

Rect Screen::safeArea() {
  const Engine& engine = Engine::Current();
  const ScreenFacts& screen = engine.GetScreen();
  return engine.GetSafeArea().value_or(
      Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

Resolution Screen::currentResolution() {
  const ScreenFacts& screen = Engine::Current().GetScreen();
  return {screen.width, screen.height};
}

ScreenOrientation Screen::orientation() {
  const ScreenFacts& screen = Engine::Current().GetScreen();
  return screen.width > screen.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace stavo
