#pragma once
// The branded HUD picture a full-screen ad names by URL, fetched for the debug menu's panels with the
// engine's web request (a plain GET, http and https only) and put on a panel's picture. The fetch is a
// frame routine on the panel that starts it, so it ends with the panel's object; several may run at
// once and the last to finish sets the picture. A connection or protocol error, or a body that is not
// a picture the engine decodes, is a failed download: reported once in the log and a 3 s toast as
// "Retrieve Image URL {0}. Error: {1}", never retried, and the receiver is not called. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Engine/Rendering/Texture2D.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"
#include "Sdk/Ads/Engine/BrandedHudIcon.h"

namespace Qalvi::QADE::DebugMenu {

using HudPictureReceiver = std::function<void(std::shared_ptr<const stavo::Texture2D> picture)>;

// Start it on the panel: panel.StartRoutine(FetchBrandedHudPicture(url, receiver)).
stavo::Routine FetchBrandedHudPicture(std::string url, HudPictureReceiver receiver);

// The picture at the icon's size when both sides are above 0 (truncated to whole pixels), else as it
// is. A size beyond what the engine decodes keeps the picture as it is too.
std::shared_ptr<const stavo::Texture2D> SizedForIcon(std::shared_ptr<const stavo::Texture2D> picture,
                                                     const BrandedHudIcon& icon);

// The whole picture on the image, its pivot at the lower-left corner.
void PlaceWholePicture(const stavo::Ref<stavo::Image>& image, std::shared_ptr<const stavo::Texture2D> picture);

}  // namespace Qalvi::QADE::DebugMenu
