#include "Source/Framework/Services/Finance/Transactions/CoinLedgerSettings.h"

namespace com::tovelgames::wendlow::finance::transactions {

CoinLedgerSettings CoinLedgerSettings::Default() {
  CoinLedgerSettings settings;
  settings.key = "5be0a34f917c2d86e05f4b1a3c98d27e";
  settings.iv = {0xc7, 0x18, 0x6e, 0x92, 0x0b, 0xd4, 0x35, 0xaf, 0x61, 0xf0, 0x2c, 0x8b, 0x47, 0xe3, 0x9a, 0x15};
  settings.salt = "wendlow-ledger/7f3c1e9a5b2d8046c1e7a3f95b0d2c6e8a4f1b7d3e9c5a0f2b6d8e1a17c93";
  return settings;
}

}  // namespace com::tovelgames::wendlow::finance::transactions
