/*
 * Answers with a fixed name, without consulting the machine facts.
 */
#include "Engine/Core/SystemInfo.h"

namespace stavo {

std::string SystemInfo::deviceModel() { return "Linux Desktop"; }

}  // namespace stavo
