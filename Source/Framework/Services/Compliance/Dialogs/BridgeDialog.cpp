/*
 * Raises sys::NotImplementedException through one shared helper for Open and the steps after it,
 * Reset included, so a bridge dialog passes its set-up steps and fails once it is to be shown.
 */
#include "Source/Framework/Services/Compliance/Dialogs/BridgeDialog.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

[[noreturn]] void NotShowable() { throw sys::NotImplementedException("A bridge dialog cannot be shown."); }

}  // namespace

void BridgeDialog::Open() { NotShowable(); }
void BridgeDialog::PostOpen() { NotShowable(); }
void BridgeDialog::PreClose() { NotShowable(); }
void BridgeDialog::Close() { NotShowable(); }
void BridgeDialog::PostClose() { NotShowable(); }
void BridgeDialog::Reset() { NotShowable(); }

}  // namespace TovelGames::Framework::Services::Compliance
