#pragma once

#include <string>

#include "Base/DateTime.h"

namespace Qalvi::Core::Tasks {

// The class library's constant text form of a time span: [-][d.]hh:mm:ss[.fffffff].
std::string TimeSpanText(sys::TimeSpan span);

}  // namespace Qalvi::Core::Tasks
