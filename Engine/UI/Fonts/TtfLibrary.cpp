/*
 * Pairs TTF_Init with a TTF_Quit that runs only after a successful start.
 */
#include "Engine/UI/Fonts/TtfLibrary.h"

#include <SDL_ttf.h>

namespace stavo {

TtfLibrary::TtfLibrary() : started_(TTF_Init() == 0) {}

TtfLibrary::~TtfLibrary() {
  if (started_) TTF_Quit();
}

}  // namespace stavo
