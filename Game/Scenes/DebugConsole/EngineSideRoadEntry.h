#pragma once
// The debug build's road to the ad engine's engine-side implementation, behind the console's switch
// "Ads" / "Engine-side road (next launch)", kept in the preferences. At a launch with the switch on,
// before the game starts its ads, the console starts a local fake of the engine server on 127.0.0.1
// that answers getInitConfig with the engine-side type, selectAds with a rich creative for a slot of
// each kind of the debug menu (its bottom banner, level-end interstitial, app-start prestitial and
// coins video) and completeActivity with the coins video's reward, points the engine's requests at it, and makes
// the ad facade with a test sign-in, which the game's context takes over when the game starts the
// facade. With the implementation experiment on (the debug menu's settings page keeps it on unless the
// tester turned it off), that start runs the engine-side runner. The fake lives with the console's
// object. The shipped build has no console, so its road stays off. Main thread.

#include <string_view>

#include "Game/Scenes/DebugConsole/DebugConsole.h"

namespace Plovix::Scenes {

// The preference of the switch: 1 on.
inline constexpr std::string_view kEngineSideRoadKey = "Plovix.Debug.EngineSideRoad";
// The test sign-in's social-network id, player id and token.
inline constexpr std::string_view kTestSnId = "debug-sn";
inline constexpr std::string_view kTestSnQid = "debug-qid";
inline constexpr std::string_view kTestSnAuthToken = "debug-token";

// Adds the switch, and takes the road now when the switch was on at this launch.
void AddEngineSideRoad(DebugConsole& console);

}  // namespace Plovix::Scenes
