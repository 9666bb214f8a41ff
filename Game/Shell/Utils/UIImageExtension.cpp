/*
 * Reads the graphic's current colour and writes it back with another alpha.
 */
#include "Game/Shell/Utils/UIImageExtension.h"

#include "Engine/UI/Graphic.h"

namespace Plovix::Shell {

void UIImageExtension::SetAlpha(stavo::Graphic& image, float alpha) { image.SetColor(image.color().WithAlpha(alpha)); }

}  // namespace Plovix::Shell
