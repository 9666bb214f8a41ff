/*
 * Checks the age options and connects the age selection view to the dialog's result event.
 * Initialize fills the view with the bands and the preselection, PreOpen binds the view's two
 * events, and PostClose releases them. A pick and a confirmation both go from view event to
 * RaiseResult and differ in the result type they carry.
 */
#include "Source/Framework/Services/Compliance/Dialogs/AgeSelectionDialog.h"

#include <algorithm>

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

bool AgeSelectionDialogOptions::IsValid(std::string& errorMessage) const {
  errorMessage.clear();
  if (!_isNotEmpty) {
    errorMessage = "No Age Options provided.";
    return false;
  }
  // An empty list needs its own test, since any_of finds nothing in it and would let it pass.
  if (_ageOptions.empty() || std::any_of(_ageOptions.begin(), _ageOptions.end(), [](const auto& o) { return o.empty(); })) {
    errorMessage =
        "Selection Dialog Options is either null or an empty array or one of element is null or empty string.";
    return false;
  }
  // A missing or empty selection means no preselection and passes. Otherwise the match is exact:
  // with the bands "13-17" and "18+", a selection of "18" is rejected.
  if (_selectedAgeOption && !_selectedAgeOption->empty() &&
      std::find(_ageOptions.begin(), _ageOptions.end(), *_selectedAgeOption) == _ageOptions.end()) {
    errorMessage = "Selected Age Option value is not included in AgeOptions value.";
    return false;
  }
  return true;
}

AgeSelectionView* AgeSelectionDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  return root ? DialogViewLayout::GetOrBuild<AgeSelectionView>(*root, DialogViewSlot::AgeSelectionDialog) : nullptr;
}

void AgeSelectionDialog::Initialize() {
  DialogAbstract::Initialize();
  // Has to follow the base step, which is what sets View().
  if (AgeSelectionView* view = View()) view->SetAgeOptions(Options().AgeOptions(), Options().SelectedAgeOption());
}

void AgeSelectionDialog::PreOpen() {
  DialogAbstract::PreOpen();
  AgeSelectionView* view = View();
  if (view == nullptr) return;
  _pickSubscription.Bind(*view, &AgeSelectionView::OnOptionSelected, [this](const std::string& band) {
    // Without a listener no provisional result is built; the confirmation below has no such test.
    if (OnResult().Count() > 0) RaiseResult(AgeSelectionDialogResult(ResultType::Deferred, this, band));
  });
  _confirmSubscription.Bind(*view, &AgeSelectionView::OnResult, [this](const std::string& band) {
    RaiseResult(AgeSelectionDialogResult(ResultType::Success, this, band));
  });
}

void AgeSelectionDialog::PostClose() {
  DialogAbstract::PostClose();
  _pickSubscription.Release();
  _confirmSubscription.Release();
}

}  // namespace TovelGames::Framework::Services::Compliance
