#pragma once
// The click sound of a button on the same object: "CLICK" by default, a named sound effect, or nothing
// for "SILENT". It binds itself to the button when it is created.

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Plovix::Shell {

class ButtonAudio final : public stavo::Component {
 public:
  static constexpr std::string_view Default = "NONE";
  static constexpr std::string_view Silent = "SILENT";
  static constexpr std::string_view DefaultEffect = "CLICK";

  explicit ButtonAudio(std::string effect = std::string(Default)) : effect(std::move(effect)) {}

  // Scene data: the sound effect's name, or one of the two words above.
  std::string effect;

 protected:
  void Awake() override;

 private:
  void OnClick() const;
};

}  // namespace Plovix::Shell
