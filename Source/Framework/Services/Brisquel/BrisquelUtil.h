#pragma once
// Retries after a wait: a frame routine on the framework's persistent host that waits the given scaled
// seconds with the engine's ordinary wait (so a time scale of 0 holds it), then runs the before-action,
// when there is one, and the action, and ends. The closures hold the arguments the action is called
// with. Main thread; the routine ends with the host when the engine destroys it.

#include <functional>

namespace TovelGames::Framework::Services::Brisquel {

struct BrisquelUtil {
  static void DelayedActionWithRegularWait(float waitSeconds, std::function<void()> action,
                                           std::function<void()> beforeAction = {});
};

}  // namespace TovelGames::Framework::Services::Brisquel
