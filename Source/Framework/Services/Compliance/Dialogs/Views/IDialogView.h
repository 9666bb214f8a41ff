#pragma once
// The screen of a dialog: it lives in the compliance UI template and is reused by every showing.

#include "Source/Framework/Services/Compliance/LegalTexts/ILocalizationView.h"

namespace TovelGames::Framework::Services::Compliance {

class IDialogRootViewController;

class IDialogView : public ILocalizationView {
 public:
  virtual void SetRootViewController(IDialogRootViewController& root) = 0;
  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Dismiss() = 0;
  virtual void Reset() = 0;
};

// The view of a dialog drawn outside the template: never visible, does nothing.
class NoView final : public IDialogView {
 public:
  bool IsVisible() const override { return false; }
  void Localize(ILocalization&) override {}
  void SetRootViewController(IDialogRootViewController&) override {}
  void Initialize() override {}
  void Show() override {}
  void Dismiss() override {}
  void Reset() override {}
};

}  // namespace TovelGames::Framework::Services::Compliance
