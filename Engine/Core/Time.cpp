/*
 * Forwards the static time calls to the time keeper of the current engine. The engine is looked up
 * on each call and nothing is cached, so a change of engine takes effect at once.
 */
#include "Engine/Core/Time.h"

#include "Engine/Host/Engine.h"

namespace stavo {
namespace {

TimeKeeper& Clock() { return Engine::Current().GetTime(); }

}  // namespace

float Time::deltaTime() { return Clock().deltaTime(); }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime(); }
// The keeper adds up in double and only the result is narrowed: past 131072 seconds a float moves
// in steps of 1/64 second.
float Time::time() { return static_cast<float>(Clock().time()); }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime()); }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().realtimeSinceStartup()); }
float Time::timeSinceLevelLoad() { return static_cast<float>(Clock().timeSinceLevelLoad()); }
float Time::timeScale() { return Clock().timeScale(); }
void Time::SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
int Time::frameCount() { return Clock().frameCount(); }
int Time::targetFrameRate() { return Clock().targetFrameRate(); }
void Time::SetTargetFrameRate(int framesPerSecond) { Clock().SetTargetFrameRate(framesPerSecond); }

}  // namespace stavo
