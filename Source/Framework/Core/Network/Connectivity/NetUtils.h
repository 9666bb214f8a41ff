#pragma once
// A one-shot connectivity check by ICMP echo. Its three values are kept for the process and change
// only when a check ends, after the callback has run. Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/ICoroutineController.h"

namespace TovelGames::Framework::Core::Network {

class NetUtils {
 public:
  NetUtils() = delete;

  using StatusCallback = std::function<void(bool)>;

  // Seconds of scene time after which an unanswered echo counts as no connection.
  static constexpr float CheckTimeoutSeconds = 10.0F;

  static bool Initialized();
  static bool Connected();
  // Unix seconds of the last check's end; 0 before the first.
  static std::int64_t LastCheckTimestamp();

  // The echoed IPv4 address, a public one unless set otherwise (tests point it at 127.0.0.1).
  static const std::string& EchoAddress();
  static void SetEchoAddress(std::string address);

  // Starts the check on the controller; the callback (optional) gets true or false once.
  static void CheckConnection(ICoroutineController& coroutineController, StatusCallback statusCallback = {});
  // The check routine itself, for a caller that runs it.
  static stavo::Routine CheckConnection(StatusCallback statusCallback = {});
};

}  // namespace TovelGames::Framework::Core::Network
