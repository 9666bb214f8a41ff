/*
 * Defines the built-in catalogue of six products in code, so a constructed StoreConfig is complete
 * without loading anything.
 */
#include "Game/Shell/Store/StoreConfig.h"

namespace Plovix::Shell {

using TovelGames::Framework::Services::Store::Product;

// Each price is given twice and both must be changed together: the float is only the nearest
// binary value, while the decimal parsed from text keeps 2.99 exact.
StoreConfig::StoreConfig()
    : products_{Product("pack_m", ProductTypes::MediumCoins, 2.99F, "USD", 1800, true, sys::Decimal::Parse("2.99")),
                Product("pack_l", ProductTypes::LargeCoins, 4.99F, "USD", 3400, true, sys::Decimal::Parse("4.99")),
                Product("pack_xl", ProductTypes::ExtraLargeCoins, 9.99F, "USD", 8000, true, sys::Decimal::Parse("9.99")),
                Product("remove_ads", ProductTypes::RemoveAds, 1.99F, "USD", 0, false, sys::Decimal::Parse("1.99")),
                Product("double_coin", ProductTypes::CoinDoubler, 1.99F, "USD", 0, false, sys::Decimal::Parse("1.99")),
                Product("starter_pack", ProductTypes::StarterPack, 3.99F, "USD", 3400, false,
                        sys::Decimal::Parse("3.99"))} {}

}  // namespace Plovix::Shell
