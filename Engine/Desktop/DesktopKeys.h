#pragma once
// The keyboard keys the engine knows, from SDL's key codes; Escape stands for the phone's back key.

#include <SDL.h>

#include "Engine/Input/KeyCode.h"

namespace stavo {

// KeyCode::None for a key the engine does not number.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace stavo
