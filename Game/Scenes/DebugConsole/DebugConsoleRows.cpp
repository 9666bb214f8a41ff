/*
 * Line picks the KindRow overload for the entry's kind, which builds the widgets and wires the
 * listeners. A listener calls the line's own function first and `changed` after it, so the refresh
 * reads the new state. The returned functions and the listeners keep copies of the line's
 * functions, not references to the entry, because the console's vector may move its entries as it
 * grows.
 */
#include "Game/Scenes/DebugConsole/DebugConsoleRows.h"

#include <utility>
#include <variant>

#include "Base/Invariant.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextLabel.h"
#include "Game/Scenes/Ui/UiKit.h"

namespace Plovix::Scenes::DebugConsoleRows {
namespace {

using Ui::Place;

constexpr float kFontSize = 44;
// Leaves 10 units above and below in a row of 110.
constexpr float kControlSize = 90;
// The line's name takes the row's left part, its value or controls the right part.
constexpr float kNameShare = 0.55f;

// The row's share from `from` to `to` of its width, `inset` units inside its edges.
Place Across(float from, float to, float inset = 10) {
  // The size is relative to the anchored span, so an inset of 10 makes it 20 units smaller both
  // ways, centred.
  return {{from, 0}, {to, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}};
}

// The object is named by category and name, such as "Data/Clear All Data And Quit". It spans the
// list's width and sets its own height, which the column leaves alone.
stavo::SceneObject& Row(stavo::SceneObject& list, const DebugEntry& entry) {
  return Ui::Panel(list, entry.category + "/" + entry.name, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kRowHeight}});
}

void NameLabel(stavo::SceneObject& row, const DebugEntry& entry) {
  Ui::Label(row, "Name", Across(0, kNameShare, 16), entry.name, kFontSize, Ui::Colors::Ink,
            stavo::HorizontalTextAlignment::Left);
}

// A label the row's refresh writes the value into, over the right part of the row less `controls` units.
stavo::Ref<Shell::TextLabelAdapter> ValueLabel(stavo::SceneObject& row, float controls) {
  // The place is centred on its pivot, so moving it left by half of what it loses in width keeps
  // its left edge. With 220 units of controls, x goes from 0 to -110 and the width from -20 to
  // -240.
  Place place = Across(kNameShare, 1);
  place.position.x -= controls / 2;
  place.size.x -= controls;
  return Ui::Label(row, "Value", place, "", kFontSize, Ui::Colors::Accent, stavo::HorizontalTextAlignment::Right);
}

std::function<void()> KindRow(stavo::SceneObject& list, const DebugEntry& entry, const DebugAction& action,
                              const std::function<void()>& changed) {
  stavo::SceneObject& row = Row(list, entry);
  const auto button = Ui::Button(row, "Run", Across(0, 1, 6), entry.name, kFontSize);
  // The action may add lines to the console while it runs; this copy of it is unaffected.
  button->AddClickListener([run = action.run, changed] {
    run();
    changed();
  });
  // A button has no value to show again.
  return {};
}

std::function<void()> KindRow(stavo::SceneObject& list, const DebugEntry& entry, const DebugSwitch& line,
                              const std::function<void()>& changed) {
  stavo::SceneObject& row = Row(list, entry);
  NameLabel(row, entry);
  const auto toggle = Ui::Toggle(
      row, "Switch", Ui::At({1, 0.5f}, {-20 - kControlSize / 2, 0}, {kControlSize, kControlSize}), line.get());
  // Without a setter the toggle still follows the getter but takes no input.
  if (line.set) {
    toggle->AddValueChangedListener([set = line.set, changed](bool isOn) {
      set(isOn);
      changed();
    });
  } else {
    toggle->SetInteractable(false);
  }
  return [toggle, get = line.get] {
    // Set without notifying: otherwise a refresh would fire the listener, which calls the setter
    // and `changed`, which refreshes again. If the setter did not take the new state, the toggle
    // falls back to what the getter says.
    if (stavo::Toggle* shown = toggle.Get()) shown->SetIsOnWithoutNotify(get());
  };
}

std::function<void()> KindRow(stavo::SceneObject& list, const DebugEntry& entry, const DebugNumber& line,
                              const std::function<void()>& changed) {
  stavo::SceneObject& row = Row(list, entry);
  NameLabel(row, entry);
  // Two buttons of 90 with 20 units each make 220; a number that is only shown gives the whole
  // right part to its value.
  const float controls = line.set ? 2 * (kControlSize + 20) : 0;
  const auto value = ValueLabel(row, controls);
  if (line.set) {
    const auto Step = [line, changed](double by) {
      return [line, changed, by] {
        // Each press starts from the getter's current value, so 5 with a step of 1 becomes 4 or 6.
        // Nothing is clamped here; a limit is the setter's to keep.
        line.set(line.get() + by);
        changed();
      };
    };
    // With controls at 220 this sits at -175 and the other button at -65, which leaves 20 units
    // between them.
    Ui::Button(row, "Less", Ui::At({1, 0.5f}, {-controls + kControlSize / 2, 0}, {kControlSize, kControlSize}), "-", 56)
        ->AddClickListener(Step(-line.step));
    Ui::Button(row, "More", Ui::At({1, 0.5f}, {-20 - kControlSize / 2, 0}, {kControlSize, kControlSize}), "+", 56)
        ->AddClickListener(Step(line.step));
  }
  return [value, get = line.get] {
    if (Shell::TextLabelAdapter* shown = value.Get()) shown->SetText(sys::ToInvariantString(get()));
  };
}

std::function<void()> KindRow(stavo::SceneObject& list, const DebugEntry& entry, const DebugText& line,
                              const std::function<void()>& changed) {
  stavo::SceneObject& row = Row(list, entry);
  NameLabel(row, entry);
  // A text that is only shown gets a plain label and no field.
  if (!line.set) {
    const auto value = ValueLabel(row, 0);
    return [value, get = line.get] {
      if (Shell::TextLabelAdapter* shown = value.Get()) shown->SetText(get());
    };
  }
  stavo::SceneObject& box = Ui::Panel(row, "Field", Across(kNameShare, 1));
  Ui::Skin(box, Ui::Secondary.sprite);
  const auto text =
      Ui::Label(box, "Text", Ui::Fill(16), "", kFontSize, Ui::Colors::Ink, stavo::HorizontalTextAlignment::Left);
  const auto field = box.AddComponent<stavo::InputField>();
  field->SetTextComponent(text->GetSceneObject().GetComponent<stavo::TextLabel>());
  field->AddEndEditListener([set = line.set, changed](const std::string& typed) {
    set(typed);
    // The refresh puts the getter's answer back into the field, so a getter that answers an empty
    // string clears it.
    changed();
  });
  // What the player is typing stays until the edit ends.
  return [field, get = line.get] {
    stavo::InputField* shown = field.Get();
    if (shown && !shown->isFocused()) shown->SetText(get());
  };
}

}  // namespace

// A heading is 88 units high, 0.8 of a line's 110, and needs no refresh because its text is fixed.
void Heading(stavo::SceneObject& list, const std::string& category) {
  stavo::SceneObject& row = Ui::Panel(list, category, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kRowHeight * 0.8f}});
  Ui::Label(row, "Category", Across(0, 1, 6), category, kFontSize, Ui::Colors::Muted,
            stavo::HorizontalTextAlignment::Left);
}

// The overload is chosen at compile time for each alternative, so a new kind in the variant needs
// a KindRow of its own before this builds.
std::function<void()> Line(stavo::SceneObject& list, const DebugEntry& entry, const std::function<void()>& changed) {
  return std::visit([&](const auto& kind) { return KindRow(list, entry, kind, changed); }, entry.kind);
}

}  // namespace Plovix::Scenes::DebugConsoleRows
