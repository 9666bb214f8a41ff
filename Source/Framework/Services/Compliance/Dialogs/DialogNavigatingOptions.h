#pragma once
// How the dialog queue goes on after a dialog's result.

#include <cstdint>

#include "Base/Flags.h"

namespace TovelGames::Framework::Services::Compliance {

enum class DialogNavigatingOptions : std::uint32_t {
  None = 0,
  // Before a result is delivered the internet must be reachable, else the player sees a connection
  // error and then this dialog again.
  CheckConnectivityBeforeResult = 1,
  // After the dialog's result the next queued dialog does not open.
  DontExecuteQueueAfterDismiss = 2,
};

SYS_FLAGS(DialogNavigatingOptions)

}  // namespace TovelGames::Framework::Services::Compliance
