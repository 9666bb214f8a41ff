/*
 * Ties a list of age bands, a view and an answer together. The caller passes the bands and an
 * optional preselection as options, the dialog hands them to its view, and an answer comes back as
 * a result object that owns a copy of the chosen band. Listening to the view lasts from PreOpen to
 * PostClose.
 */
#pragma once
// The age selection dialog: every pick is a provisional (deferred) result that leaves it open, the
// confirmation a success that closes it. Both carry the band.

#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectionView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewEventSubscription.h"

namespace TovelGames::Framework::Services::Compliance {

class AgeSelectionDialogOptions final : public IDialogOptions {
 public:
  // Leaves the options marked as not provided, so IsValid fails with its first message.
  AgeSelectionDialogOptions() = default;
  // Marks the options as provided whatever the list holds: an empty list gives IsNotEmpty true,
  // yet IsValid still fails, with its second message.
  AgeSelectionDialogOptions(std::vector<std::string> ageOptions, std::optional<std::string> selectedAgeOption)
      : _ageOptions(std::move(ageOptions)), _selectedAgeOption(std::move(selectedAgeOption)), _isNotEmpty(true) {}

  const std::vector<std::string>& AgeOptions() const { return _ageOptions; }
  const std::optional<std::string>& SelectedAgeOption() const { return _selectedAgeOption; }
  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsValid(std::string& errorMessage) const override;

 private:
  std::vector<std::string> _ageOptions;
  std::optional<std::string> _selectedAgeOption;
  bool _isNotEmpty = false;
};

class AgeSelectionDialogResult final : public IDialogResult {
 public:
  // The band is taken by value and moved in, so the result does not depend on the string the view
  // passed to its event.
  AgeSelectionDialogResult(ResultType resultType, IDialogBase* sender, std::string selectedOption)
      : _resultType(resultType), _sender(sender), _selectedOption(std::move(selectedOption)) {}

  ResultType GetResultType() const override { return _resultType; }
  // The dialog that answered; not owned, and gone once its close finished.
  IDialogBase* Sender() const { return _sender; }
  const std::string& SelectedOption() const { return _selectedOption; }

 private:
  ResultType _resultType;
  IDialogBase* _sender;
  std::string _selectedOption;
};

class AgeSelectionDialog final : public DialogAbstract<AgeSelectionView, AgeSelectionDialogOptions, AgeSelectionDialogResult> {
 public:
  std::string TrackEventName() const override { return "age_verification_required"; }
  // Replaces the base's Default tracking with a combination of two flags.
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::OnOpen | AnalyticsOptions::AgeGateTracking; }
  AgeSelectionView* InitializeView() override;
  void Initialize() override;
  void PreOpen() override;
  void PostClose() override;

 private:
  // The bound handlers capture the dialog, so both subscriptions are released in PostClose. This
  // one delivers the provisional picks, the next one the confirmation.
  ViewEventSubscription<AgeSelectionView, const std::string&> _pickSubscription;
  ViewEventSubscription<AgeSelectionView, const std::string&> _confirmSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
