/*
 * Carries a request into the dialog and the player's answer out of it. The options come from one
 * of three factories, and their type decides which view InitializeView gets. The view's events
 * then become results through the matching Result factories. The address given to the Confirmation
 * options comes back in the SubmitCode result, so the receiver has address and code together.
 * Neither value class has setters; the dialog's own state is the set of subscriptions it holds
 * from PreOpen to PostClose.
 */
#pragma once
// The show-my-data screens, one dialog class over three views: what the player did is the state of a
// success result; close and the notice's OK are dismissals.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ShowPersonalDataDialogViews.h"

namespace TovelGames::Framework::Services::Compliance {

// Selects both the view class and its slot. A new member needs a case in InitializeView, or
// opening ends in its exception, and one in TypeText to print as a name.
enum class ShowPersonalDataDialogType : std::int32_t {
  Default = 0,
  Confirmation = 1,
  Success = 2,
};

// Tells the receiver which fields to read: SubmitEmail comes with an address, SubmitCode with a
// code and the address of the options, EnterCode with an address if the view passed one, and
// RequestNewCode with neither.
enum class ShowPersonalDataState : std::int32_t {
  SubmitEmail = 0,
  SubmitCode = 1,
  RequestNewCode = 2,
  EnterCode = 3,
};

class ShowPersonalDataDialogOptions final : public IDialogOptions {
 public:
  ShowPersonalDataDialogOptions() = default;
  // Marks the options as filled whatever the arguments are, so Success(), with no address and no
  // error, still counts as not empty.
  ShowPersonalDataDialogOptions(std::optional<std::string> email, ShowPersonalDataDialogType type, bool showEmailError)
      : _email(std::move(email)), _type(type), _showEmailError(showEmailError), _isNotEmpty(true) {}

  // The e-mail screen.
  static ShowPersonalDataDialogOptions Default(bool showEmailError) {
    return {std::nullopt, ShowPersonalDataDialogType::Default, showEmailError};
  }
  // The code screen for the address the code went to.
  static ShowPersonalDataDialogOptions Confirmation(std::string email, bool showEmailError) {
    return {std::move(email), ShowPersonalDataDialogType::Confirmation, showEmailError};
  }
  static ShowPersonalDataDialogOptions Success() { return {std::nullopt, ShowPersonalDataDialogType::Success, false}; }

  const std::optional<std::string>& Email() const { return _email; }
  ShowPersonalDataDialogType Type() const { return _type; }
  // Set when no address is known; no screen shows it.
  bool ShowEmailError() const { return _showEmailError; }
  bool IsNotEmpty() const override { return _isNotEmpty; }
  // No combination is refused. The message is cleared so that the caller's string keeps no text
  // from an earlier check.
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }

 private:
  std::optional<std::string> _email;
  ShowPersonalDataDialogType _type = ShowPersonalDataDialogType::Default;
  bool _showEmailError = false;
  // Tells default-constructed options from Default(false): both have type 0, no address and no
  // error, and differ in this flag alone.
  bool _isNotEmpty = false;
};

class ShowPersonalDataDialogResult final : public IDialogResult {
 public:
  ShowPersonalDataDialogResult(ResultType resultType, ShowPersonalDataState state, std::optional<std::string> email,
                               std::optional<std::string> code)
      : _resultType(resultType), _state(state), _email(std::move(email)), _code(std::move(code)) {}

  static ShowPersonalDataDialogResult ResultSubmitEmail(std::string email) {
    return {ResultType::Success, ShowPersonalDataState::SubmitEmail, std::move(email), std::nullopt};
  }
  // The address is optional here because it is taken from the options, where it may be absent; the
  // code is required.
  static ShowPersonalDataDialogResult ResultSubmitCode(std::optional<std::string> email, std::string code) {
    return {ResultType::Success, ShowPersonalDataState::SubmitCode, std::move(email), std::move(code)};
  }
  static ShowPersonalDataDialogResult ResultRequestNewCode() {
    return {ResultType::Success, ShowPersonalDataState::RequestNewCode, std::nullopt, std::nullopt};
  }
  static ShowPersonalDataDialogResult ResultEnterCode(std::optional<std::string> email) {
    return {ResultType::Success, ShowPersonalDataState::EnterCode, std::move(email), std::nullopt};
  }

  ResultType GetResultType() const override { return _resultType; }
  ShowPersonalDataState State() const { return _state; }
  const std::optional<std::string>& Email() const { return _email; }
  const std::optional<std::string>& Code() const { return _code; }

 private:
  ResultType _resultType;
  ShowPersonalDataState _state;
  std::optional<std::string> _email;
  std::optional<std::string> _code;
};

class ShowPersonalDataDialog final
    : public DialogDismissibleAbstract<ShowPersonalDataDialogViewAbstract, ShowPersonalDataDialogOptions,
                                       ShowPersonalDataDialogResult> {
 public:
  std::string TrackEventName() const override { return "show_my_data"; }
  // sys::InvalidOperationException for a type that is none of the three, or a root without the view.
  ShowPersonalDataDialogViewAbstract* InitializeView() override;
  void PreOpen() override;
  void PostClose() override;

 private:
  struct Subscriptions {
    sys::SubscriptionId enterCode;
    sys::SubscriptionId submitEmail;
    sys::SubscriptionId requestNewCode;
    sys::SubscriptionId dismiss;
    sys::SubscriptionId submitCode;
  };

  // Empty before PreOpen and after PostClose, and also while open if PreOpen had no view.
  std::optional<Subscriptions> _subscriptions;
};

}  // namespace TovelGames::Framework::Services::Compliance
