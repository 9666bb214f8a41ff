#pragma once
// The platform's "please wait" dialog, drawn by the native platform helper, which has only one: no
// peer stands for it, so Dismiss takes down whichever the helper shows, even when this one never
// showed it. The message kept by SetMessage goes with the next Show. Main thread only.

#include <optional>
#include <string>

#include "Sdk/Ads/Engine/IProgressDialog.h"

namespace Qalvi::QADE {

class PlatformProgressDialog final : public IProgressDialog {
 public:
  void SetMessage(const std::optional<std::string>& message) override { message_ = message; }
  void Show() override;
  void Dismiss() override;

 private:
  std::optional<std::string> message_;
};

}  // namespace Qalvi::QADE
