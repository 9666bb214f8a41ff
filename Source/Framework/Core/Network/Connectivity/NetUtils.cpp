/*
 * Checks for a network connection by pinging one address and testing once a frame whether the
 * answer is there or the time is up. The getters and the check routine share one process-wide
 * state without a lock. The overload with a controller only starts the same routine that a caller
 * can also run itself.
 */
#include "Source/Framework/Core/Network/Connectivity/NetUtils.h"

#include <utility>

#include "Engine/Network/Ping.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Core/Time/StavoTimeWrapper.h"

namespace TovelGames::Framework::Core::Network {
namespace {

struct CheckState {
  bool initialized = false;
  bool connected = false;
  std::int64_t lastCheckTimestamp = 0;
  std::string echoAddress = "1.1.1.1";
  Time::StavoTimeWrapper time;
};

// Made on first use and kept in place, so the routine can hold a reference to it across its
// yields.
CheckState& State() {
  static CheckState state;
  return state;
}

const Logging::Logger& Log() { return Logging::Logger::Factory::Create<NetUtils>(); }

}  // namespace

bool NetUtils::Initialized() { return State().initialized; }
bool NetUtils::Connected() { return State().connected; }
std::int64_t NetUtils::LastCheckTimestamp() { return State().lastCheckTimestamp; }
const std::string& NetUtils::EchoAddress() { return State().echoAddress; }
void NetUtils::SetEchoAddress(std::string address) { State().echoAddress = std::move(address); }

void NetUtils::CheckConnection(ICoroutineController& coroutineController, StatusCallback statusCallback) {
  coroutineController.Start(CheckConnection(std::move(statusCallback)));
}

stavo::Routine NetUtils::CheckConnection(StatusCallback statusCallback) {
  CheckState& state = State();
  const float start = state.time.GetTimeSinceLevelLoad();
  const stavo::Ping ping(state.echoAddress);
  for (;;) {
    co_yield stavo::WaitForEndOfFrame{};
    if (ping.isDone()) {
      Log().Info("Client connection status: CONNECTED!");
      // The state is written after this call, so inside the callback Connected() still tells the
      // previous result; rely on the argument instead.
      if (statusCallback) statusCallback(true);
      state.initialized = true;
      state.connected = true;
      break;
    }
    // Tested after the answer, so an echo found on the same frame still counts as connected. The
    // elapsed time must exceed the limit: exactly 10 seconds waits another frame.
    if (state.time.GetTimeSinceLevelLoad() - start > CheckTimeoutSeconds) {
      Log().Info("Client connection status: DISCONNECTED!");
      if (statusCallback) statusCallback(false);
      state.initialized = true;
      state.connected = false;
      break;
    }
  }
  // Both outcomes break out of the loop to here, so a failed check is stamped too.
  state.lastCheckTimestamp = Time::DateTimeUtils::GetCurrentEpochSeconds();
}

}  // namespace TovelGames::Framework::Core::Network
