#pragma once
// Fetches a full-screen ad's offer image as an engine texture: one GET in a frame routine on the scene
// attachment, which waits for the request across frames (frame phase 3 moves it) and then answers on
// the main thread, exactly once: the texture to onSuccess, or, after a connection or HTTP error, the
// error line "Retrieve Image URL '…'. Error: '…'" on `logger` and the request's error text to onFail.
// Either callback may be empty. A body that is no image the engine decodes still answers a texture (see
// WebRequestTexture).

#include <functional>
#include <memory>
#include <string>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {

using OfferTextureCallback = std::function<void(const std::shared_ptr<const stavo::Texture2D>& texture)>;
using OfferSpriteCallback = std::function<void(const std::shared_ptr<stavo::Sprite>& sprite)>;
using OfferImageFailCallback = std::function<void(const std::string& error)>;

// Longest time a whole download may take; a time-out is a connection error "Request timeout".
inline constexpr int OfferImageTimeoutSeconds = 30;

// `logger` outlives the routine (the process's loggers do).
void RequestImageTexture(const Core::Logging::Logger& logger, std::string url, OfferTextureCallback onSuccess,
                         OfferImageFailCallback onFail, int timeoutSeconds = OfferImageTimeoutSeconds);

// The sprite of the whole texture, its pivot at the lower left.
OfferTextureCallback SpriteOfWholeTexture(OfferSpriteCallback onSuccess);

}  // namespace TovelGames::Framework::Services::Advertising::AdTypes
