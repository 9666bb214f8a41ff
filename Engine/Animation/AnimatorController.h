#pragma once
// An animator's data: named states with clip lengths and timed events, and the transitions between them.
// Read from a JSON asset:
//   {"defaultState": "Idle",
//    "states": [{"name": "Merge", "length": 0.5, "loop": false, "events": [{"time": 0.5, "method": "OnAnimationEnd"}]}],
//    "transitions": [{"from": "Idle", "to": "Merge", "trigger": "Merge"},
//                    {"from": "Any", "to": "Spin", "bool": "Rotate", "value": true},
//                    {"from": "Merge", "to": "Idle", "exitTime": true}]}
// A clip that does not loop and has no exit-time transition returns to the default state when it ends.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavo {

class Resources;

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string method;
};

struct AnimatorState {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
};

struct AnimatorTransition {
  enum class Condition { Trigger, Bool, ExitTime };

  std::string from;  // "Any" matches every state
  std::string to;
  Condition condition = Condition::ExitTime;
  std::string parameter;    // trigger or bool name
  bool boolValue = true;    // the value a bool condition needs
};

struct AnimatorController {
  static constexpr std::string_view kAnyState = "Any";

  std::string defaultState = "Idle";
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view name) const;

  // Throws sys::FormatException naming what is wrong.
  static AnimatorController Parse(std::string_view json);
  // The asset `name` from the engine's asset folder; throws sys::ArgumentException if it is missing.
  static AnimatorController Load(const Resources& resources, std::string_view name);
};

}  // namespace stavo
