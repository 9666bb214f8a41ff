/*
 * Builds the spinner's view in its own slot under the root, or gives none without a root; opening
 * and closing need nothing beyond the base class.
 */
#include "Source/Framework/Services/Compliance/Dialogs/LoadingDialog.h"

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"

namespace TovelGames::Framework::Services::Compliance {

LoadingDialogView* LoadingDialog::InitializeView() {
  const IDialogRootViewController* root = RootViewController();
  return root ? DialogViewLayout::GetOrBuild<LoadingDialogView>(*root, DialogViewSlot::LoadingDialog) : nullptr;
}

}  // namespace TovelGames::Framework::Services::Compliance
