/*
 * Gives notice dialogs their whole behaviour, so a concrete notice only names its view, text keys
 * and slot. Initialize passes the text getter from the options to the view, PreOpen binds the two
 * buttons to results, and PostClose releases them.
 */
#pragma once
// A notice dialog: its link button answers Success and its close button Dismissed, and either closes
// it. Nothing about it reaches the compliance funnel.

#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/NoticeDialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewEventSubscription.h"

namespace TovelGames::Framework::Services::Compliance {

// TView must offer SetDynamicLocalizationGetter, OnTapLink and OnDismiss, and its getter must take
// the same TKeys as the options. Slot is a compile-time constant, so each notice type is tied to
// one place in the root view.
template <class TView, class TKeys, DialogViewSlot Slot>
class NoticeDialogAbstract : public DialogAbstract<TView, NoticeDialogOptions<TKeys>, Result> {
  using Base = DialogAbstract<TView, NoticeDialogOptions<TKeys>, Result>;

 public:
  std::string TrackEventName() const override { return {}; }
  AnalyticsOptions TrackingOptions() const override { return AnalyticsOptions::NoTracking; }

  TView* InitializeView() override {
    const IDialogRootViewController* root = this->RootViewController();
    return root ? DialogViewLayout::GetOrBuild<TView>(*root, Slot) : nullptr;
  }
  void Initialize() override {
    Base::Initialize();
    // The dialog's base is a template that depends on the parameters, so inherited members need
    // this-> to be found.
    if (TView* view = this->View()) view->SetDynamicLocalizationGetter(this->Options().DynamicLocalizationGetter());
  }
  void PreOpen() override {
    Base::PreOpen();
    if (TView* view = this->View()) {
      _tapLinkSubscription.Bind(*view, &TView::OnTapLink, [this] { this->RaiseResult(Result::Success()); });
      // The close button is an ordinary result here, not a dismissal event, so the caller hears of
      // both buttons through the same OnResult.
      _dismissSubscription.Bind(*view, &TView::OnDismiss, [this] { this->RaiseResult(Result::Dismissed()); });
    }
  }
  void PostClose() override {
    Base::PostClose();
    _tapLinkSubscription.Release();
    _dismissSubscription.Release();
  }

 protected:
  // Protected, as the class is meant only as a base.
  NoticeDialogAbstract() = default;

 private:
  ViewEventSubscription<TView> _tapLinkSubscription;
  ViewEventSubscription<TView> _dismissSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
