/*
 * Turns JSON text into an AnimatorController, or throws at the first thing that is wrong. Parse
 * reads the states before the transitions, because each transition is checked against the states
 * already listed. Small readers fetch one field each: optional ones give a fallback when the key
 * is missing, and a value of the wrong kind ends in Malformed. A parsed controller therefore has
 * its default state and the target of each transition among its states, which the animator relies
 * on when it enters a state by name.
 */
#include "Engine/Animation/AnimatorController.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "Base/Exception.h"
#include "Engine/Resources/Resources.h"

namespace stavo {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Malformed(const std::string& what) {
  throw sys::FormatException("Malformed animator controller: " + what + ".");
}

std::string RequireText(const Json& node, const char* key, const std::string& where) {
  const auto found = node.find(key);
  if (found == node.end() || !found->is_string() || found->get<std::string>().empty()) {
    Malformed(where + " needs a non-empty text \"" + key + "\"");
  }
  return found->get<std::string>();
}

// Only a missing key gives the fallback; a key set to null is present and is rejected as not a
// number.
float SecondsOr(const Json& node, const char* key, float fallback, const std::string& where) {
  const auto found = node.find(key);
  if (found == node.end()) return fallback;
  // The type is tested first because get on a value that is not a number would throw the JSON
  // library's own exception instead of FormatException.
  if (!found->is_number() || !std::isfinite(found->get<double>()) || found->get<double>() < 0.0) {
    Malformed(where + " has a \"" + key + "\" that is not a non-negative number");
  }
  return found->get<float>();
}

bool FlagOr(const Json& node, const char* key, bool fallback, const std::string& where) {
  const auto found = node.find(key);
  if (found == node.end()) return fallback;
  if (!found->is_boolean()) Malformed(where + " has a \"" + key + "\" that is not true or false");
  return found->get<bool>();
}

const Json& ArrayOrEmpty(const Json& node, const char* key) {
  // Static because the function returns a reference, which must outlive the call. For a key that
  // is present the reference points into the node, so the node must outlive the caller's loop.
  static const Json empty = Json::array();
  const auto found = node.find(key);
  if (found == node.end()) return empty;
  if (!found->is_array()) Malformed(std::string("\"") + key + "\" is not a list");
  return *found;
}

AnimatorState ParseState(const Json& node) {
  if (!node.is_object()) Malformed("a state is not an object");
  AnimatorState state;
  state.name = RequireText(node, "name", "a state");
  const std::string where = "state \"" + state.name + "\"";
  // Read before the events, since an event without a time takes the clip's length: with length 0.5
  // it fires at 0.5, the clip's end.
  state.length = SecondsOr(node, "length", 0.0f, where);
  state.loop = FlagOr(node, "loop", false, where);
  for (const Json& event : ArrayOrEmpty(node, "events")) {
    if (!event.is_object()) Malformed(where + " has an event that is not an object");
    state.events.push_back({SecondsOr(event, "time", state.length, where), RequireText(event, "method", where)});
  }
  return state;
}

AnimatorTransition ParseTransition(const Json& node, const AnimatorController& controller) {
  if (!node.is_object()) Malformed("a transition is not an object");
  AnimatorTransition transition;
  transition.from = RequireText(node, "from", "a transition");
  transition.to = RequireText(node, "to", "a transition");
  const std::string where = "the transition " + transition.from + " -> " + transition.to;
  // "Any" is accepted only as a start. As a target it must be the name of a listed state.
  if (transition.from != AnimatorController::kAnyState && !controller.FindState(transition.from)) {
    Malformed(where + " starts at an unknown state");
  }
  if (!controller.FindState(transition.to)) Malformed(where + " leads to an unknown state");
  // The first key found decides: a node with both "trigger" and "bool" becomes a trigger
  // transition. "exitTime": false counts as no condition and is rejected.
  if (node.contains("trigger")) {
    transition.condition = AnimatorTransition::Condition::Trigger;
    transition.parameter = RequireText(node, "trigger", where);
  } else if (node.contains("bool")) {
    transition.condition = AnimatorTransition::Condition::Bool;
    transition.parameter = RequireText(node, "bool", where);
    transition.boolValue = FlagOr(node, "value", true, where);
  } else if (FlagOr(node, "exitTime", false, where)) {
    transition.condition = AnimatorTransition::Condition::ExitTime;
  } else {
    Malformed(where + " needs a \"trigger\", a \"bool\" or \"exitTime\": true");
  }
  return transition;
}

}  // namespace

// Returns a pointer into states, which goes stale when the vector grows, and null for an unknown
// name.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& state : states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

AnimatorController AnimatorController::Parse(std::string_view json) {
  // The last argument turns the library's exceptions off: bad syntax gives a discarded value,
  // which the next line reports as FormatException.
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) Malformed("the text is not a JSON object");
  AnimatorController controller;
  if (root.contains("defaultState")) controller.defaultState = RequireText(root, "defaultState", "the controller");
  for (const Json& state : ArrayOrEmpty(root, "states")) {
    controller.states.push_back(ParseState(state));
    // FindState returns the first match, so a result other than the state just added means the
    // name was already there. For "Idle", "Merge", "Idle" the third search finds the first entry.
    // The search runs after push_back, as growth may move the states.
    if (controller.states.size() > 1 &&
        controller.FindState(controller.states.back().name) != &controller.states.back()) {
      Malformed("the state \"" + controller.states.back().name + "\" is listed twice");
    }
  }
  // This also rejects a missing or empty list of states, since no default can be found in it.
  if (!controller.FindState(controller.defaultState)) {
    Malformed("the default state \"" + controller.defaultState + "\" is not listed");
  }
  for (const Json& transition : ArrayOrEmpty(root, "transitions")) {
    controller.transitions.push_back(ParseTransition(transition, controller));
  }
  return controller;
}

// Text that is found but malformed still throws FormatException, from Parse.
AnimatorController AnimatorController::Load(const Resources& resources, std::string_view name) {
  const std::optional<std::string> text = resources.LoadText(name);
  if (!text) throw sys::ArgumentException("No animator controller asset named \"" + std::string(name) + "\".");
  return Parse(*text);
}

}  // namespace stavo
