#pragma once
// How the platform stand-ins answer: on a later turn of the calling thread's synchronisation context
// (the main thread's next frame when called there), as the platforms they stand in for do; inline when
// the thread has no context.

#include <functional>

namespace stavo {

void RunOnLaterTurn(std::function<void()> work);

}  // namespace stavo
