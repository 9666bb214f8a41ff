/*
 * Supplies the default asset root, a path fixed at compile time.
 */
#include "Engine/Host/EngineConfig.h"

namespace stavo {

std::filesystem::path DefaultAssetRoot() { return PLOVIX_ASSETS_DIR; }

}  // namespace stavo
