#pragma once
// A component playing an AnimatorController's states on one layer (layer 0). Each update first takes the
// first transition whose trigger or bool holds, then advances the clip, calls the events it passes (as
// messages to the object) and, at the end of a clip that does not loop, follows its exit-time transition
// or returns to the default state, in that same update.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"

namespace stavo {

// Scaled: frozen at time scale 0. Manual: only Advance moves it (popups shown at time scale 0).
enum class AnimatorUpdateMode { Scaled, Unscaled, Manual };

class Animator : public Component {
 public:
  explicit Animator(AnimatorController controller);

  // Restarts the state from its beginning; an unknown state is reported and ignored.
  void Play(std::string_view state);
  // Stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // Throws sys::ArgumentOutOfRangeException for a layer other than 0.
  const std::string& CurrentState(int layer = 0) const;
  bool IsInState(std::string_view name) const { return current_->name == name; }
  // Seconds into the current state, and that over the clip length (1 once a clip is over).
  float StateTime() const { return time_; }
  float NormalizedTime() const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Moves the animator by `delta` seconds (times its speed), whatever its update mode.
  void Advance(float delta);
  // The engine's own update, by the delta of the animator's update mode.
  void AdvanceAutomatically(float scaledDelta, float unscaledDelta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(const AnimatorState& state);
  bool TakeParameterTransition();
  void AdvanceClip(float delta);
  bool FireEvents(float from, float to, bool includeFrom);
  void FinishClip();

  AnimatorController controller_;
  const AnimatorState* current_;
  float time_ = 0.0f;
  bool fresh_ = true;      // no update has run in this play yet: events at time 0 still fire
  bool finished_ = false;  // a clip that ended and holds its last frame
  std::uint64_t play_ = 0;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Scaled;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace stavo
