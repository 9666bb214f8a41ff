#pragma once
// One line of the debug console: a named operation or value under a category. An action runs when its
// button is pressed; a switch, a number and a text show their value, read whenever the console shows
// them, and change it when they have a setter (without one they are shown only). The functions run on
// the main thread, in the update phase of the frame the player pressed in.

#include <functional>
#include <string>
#include <variant>

namespace Plovix::Scenes {

struct DebugAction {
  std::function<void()> run;
};

struct DebugSwitch {
  std::function<bool()> get;
  std::function<void(bool)> set;
};

// Changed in steps of `step` by the − and + buttons.
struct DebugNumber {
  std::function<double()> get;
  std::function<void(double)> set;
  double step = 1;
};

// Changed by typing into its field; the new text is set when the edit ends.
struct DebugText {
  std::function<std::string()> get;
  std::function<void(std::string)> set;
};

struct DebugEntry {
  std::string category;
  std::string name;
  std::variant<DebugAction, DebugSwitch, DebugNumber, DebugText> kind;
};

}  // namespace Plovix::Scenes
