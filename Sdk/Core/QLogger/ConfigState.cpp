#include "Sdk/Core/QLogger/ConfigState.h"

namespace Qalvi::Core::QLogger {

ConfigState& TheConfigState() {
  // Never destroyed: loggers are used, and released, from static destructors too.
  static ConfigState* const state = new ConfigState();
  return *state;
}

}  // namespace Qalvi::Core::QLogger
