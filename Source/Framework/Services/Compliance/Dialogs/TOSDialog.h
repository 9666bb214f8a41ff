/*
 * Carries one flag into the terms dialog and a plain success out of it. The flag goes from the
 * options to the view in Initialize, before PreOpen starts to listen for the dismissal. The
 * options and the dialog share no other state.
 */
#pragma once
// The terms-of-service dialog: accepting is its only answer, so every result is a success.

#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TOSDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewEventSubscription.h"

namespace TovelGames::Framework::Services::Compliance {

class TOSDialogOptions final : public IDialogOptions {
 public:
  TOSDialogOptions() = default;
  explicit TOSDialogOptions(bool isLegalAmendedSinceClientAccepts)
      : _isNotEmpty(true), _isLegalAmendedSinceClientAccepts(isLegalAmendedSinceClientAccepts) {}

  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsLegalAmendedSinceClientAccepts() const { return _isLegalAmendedSinceClientAccepts; }
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }

 private:
  // Separates default-constructed options from TOSDialogOptions(false), which hold the same
  // amended flag but count as filled.
  bool _isNotEmpty = false;
  bool _isLegalAmendedSinceClientAccepts = false;
};

class TOSDialog final : public DialogAbstract<TOSDialogView, TOSDialogOptions, Result> {
 public:
  std::string TrackEventName() const override { return "tos_notice"; }
  TOSDialogView* InitializeView() override;
  void Initialize() override;
  void PreOpen() override;
  void PreClose() override;

 private:
  // Bound in PreOpen and released in PreClose, so a dismissal reported once closing has begun
  // raises no further result.
  ViewEventSubscription<TOSDialogView> _dismissSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
