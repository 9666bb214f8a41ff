#pragma once
// The options of a notice dialog: the text getter of the notice controller that queued it, since a
// notice dialog has no texts of its own.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"

namespace TovelGames::Framework::Services::Compliance {

template <class TKeys>
class NoticeDialogOptions final : public IDialogOptions {
 public:
  // None for a key without a text.
  using LocalizationGetter = std::function<std::optional<std::string>(TKeys)>;

  NoticeDialogOptions() = default;
  explicit NoticeDialogOptions(LocalizationGetter dynamicLocalizationGetter)
      : _dynamicLocalizationGetter(std::move(dynamicLocalizationGetter)), _isNotEmpty(true) {}

  const LocalizationGetter& DynamicLocalizationGetter() const { return _dynamicLocalizationGetter; }
  bool IsNotEmpty() const override { return _isNotEmpty; }
  bool IsValid(std::string& errorMessage) const override {
    errorMessage.clear();
    return true;
  }

 private:
  LocalizationGetter _dynamicLocalizationGetter;
  bool _isNotEmpty = false;
};

}  // namespace TovelGames::Framework::Services::Compliance
