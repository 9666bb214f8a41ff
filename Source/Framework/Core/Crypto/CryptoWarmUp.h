#pragma once
// The encryption library's own start-up (its configuration, its providers' tables of digests and of
// ciphers, its random generator's first seeding) costs a few milliseconds at the first use of each. A
// warm-up runs that start-up on a thread of its own while the main thread goes on; a first use on the
// main thread finds it done, or waits on the library's own once-locks, so what the calls return is the
// same as without it.
//
// The thread never outlives the object: Finish and the destructor join it, so it is over before the
// library's exit clean-up runs. A process must not fork while the warm-up runs (the child would inherit
// the library's locks half-taken): fork before creating it, or after Finish.

#include <string_view>

#include "Base/Tasks/Thread.h"

namespace TovelGames::Framework::Core::Crypto {

class CryptoWarmUp {
 public:
  // The warm-up thread's name, as the operating system lists it.
  static constexpr std::string_view ThreadName = "Crypto Warm-up";

  CryptoWarmUp();
  CryptoWarmUp(const CryptoWarmUp&) = delete;
  CryptoWarmUp& operator=(const CryptoWarmUp&) = delete;
  ~CryptoWarmUp();

  // Waits until the warm-up is over; later calls return at once.
  void Finish();

 private:
  sys::Thread thread_;
};

}  // namespace TovelGames::Framework::Core::Crypto
