#pragma once
// A screen that sets its texts from the compliance localization.

namespace TovelGames::Framework::Services::Compliance {

class ILocalization;

class ILocalizationView {
 public:
  virtual ~ILocalizationView() = default;

  virtual bool IsVisible() const = 0;
  virtual void Localize(ILocalization& localization) = 0;
};

}  // namespace TovelGames::Framework::Services::Compliance
