#include "Engine/Host/Screen.h"

#include "Engine/Host/Engine.h"

namespace stavo {

int Screen::width() { return Engine::Current().GetScreen().width; }
int Screen::height() { return Engine::Current().GetScreen().height; }
float Screen::dpi() { return Engine::Current().GetScreen().dpi; }

}  // namespace stavo
