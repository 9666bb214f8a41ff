#pragma once
// What a start of the ad decision engine leaves in the process: the runner base's class-wide state, the
// client parameters, the consent manager, the pending credits, the native bridges' receivers, the
// logger's level and implementation and the facade's test switch. A test that started a facade puts
// them back as a fresh process has them, after disposing of its facade, so the next test in the same
// process starts clean.

namespace Qalvi::QADE::testing {

void ForgetAdEngineRun();

}  // namespace Qalvi::QADE::testing
