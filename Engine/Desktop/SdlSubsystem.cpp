/*
 * Pairs SDL's start and quit calls on the same flags; when the constructor throws, the destructor
 * does not run.
 */
#include "Engine/Desktop/SdlSubsystem.h"

#include <SDL.h>

#include <string>

#include "Engine/Desktop/DesktopError.h"

namespace stavo {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
  if (SDL_InitSubSystem(flags) != 0) throw DesktopError(std::string("SDL did not start: ") + SDL_GetError());
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

}  // namespace stavo
