#pragma once
// The calling thread's stack as text, one "   at function" line per frame.

#include <string>

namespace sys {

// Leaves out the innermost `skipFrames` frames besides this function's own.
std::string CaptureStackTrace(int skipFrames = 0);

}  // namespace sys
