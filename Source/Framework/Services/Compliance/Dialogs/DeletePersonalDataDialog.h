/*
 * One showing covers one screen: the type in the options fixes the view, and moving on to the next
 * screen takes a new dialog with other options. The dialog answers with the plain Result type,
 * which does not say which screen was answered. Subscriptions to the view last from PreOpen to
 * PostClose.
 */
#pragma once
// The delete-my-data screens, one dialog class over three views: yes on a question screen is a
// success; cancel, close and the notice's OK are dismissals.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DeletePersonalDataDialogViews.h"

namespace TovelGames::Framework::Services::Compliance {

// A value added here also needs a case in InitializeView and in TypeText; without the first,
// setting up the dialog throws.
enum class DeletePersonalDataDialogType : std::int32_t {
  Default = 0,
  Confirmation = 1,
  Success = 2,
};

class DeletePersonalDataDialogOptions final : public IDialogOptions {
 public:
  DeletePersonalDataDialogOptions() = default;
  // Explicit, so a bare type does not silently turn into options.
  explicit DeletePersonalDataDialogOptions(DeletePersonalDataDialogType type) : _type(type), _isNotEmpty(true) {}

  // Differs from default-constructed options only in IsNotEmpty: both have the type Default, but
  // these count as provided.
  static DeletePersonalDataDialogOptions Default() {
    return DeletePersonalDataDialogOptions(DeletePersonalDataDialogType::Default);
  }
  static DeletePersonalDataDialogOptions Confirmation() {
    return DeletePersonalDataDialogOptions(DeletePersonalDataDialogType::Confirmation);
  }
  static DeletePersonalDataDialogOptions Success() {
    return DeletePersonalDataDialogOptions(DeletePersonalDataDialogType::Success);
  }

  DeletePersonalDataDialogType Type() const { return _type; }
  bool IsNotEmpty() const override { return _isNotEmpty; }
  // Does not check the type; an unknown one passes here and is caught in InitializeView.
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }

 private:
  DeletePersonalDataDialogType _type = DeletePersonalDataDialogType::Default;
  bool _isNotEmpty = false;
};

class DeletePersonalDataDialog final
    : public DialogDismissibleAbstract<DeletePersonalDataDialogViewAbstract, DeletePersonalDataDialogOptions, Result> {
 public:
  // The three screens share this name, so the name alone does not tell them apart.
  std::string TrackEventName() const override { return "delete_my_data"; }
  // sys::InvalidOperationException for a type that is none of the three, or a root without the view.
  DeletePersonalDataDialogViewAbstract* InitializeView() override;
  void PreOpen() override;
  void PostClose() override;

 private:
  // Ids of the handlers on the view, kept because unsubscribing needs them; empty while nothing is
  // bound.
  std::optional<sys::SubscriptionId> _deleteRequestedSubscription;
  std::optional<sys::SubscriptionId> _confirmedSubscription;
  std::optional<sys::SubscriptionId> _dismissedSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
