#pragma once
// The platform's one "please wait" dialog with a message. The message applies from the next Show;
// Dismiss takes the platform's progress dialog down even when this one never showed it. Main thread.

#include <optional>
#include <string>

namespace Qalvi::QADE {

class IProgressDialog {
 public:
  virtual ~IProgressDialog() = default;

  virtual void SetMessage(const std::optional<std::string>& message) = 0;
  virtual void Show() = 0;
  virtual void Dismiss() = 0;
};

}  // namespace Qalvi::QADE
