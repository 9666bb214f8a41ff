#pragma once
// What both sunset notices share: the settings they read from the "ComplianceService" context, each
// read once and kept for the controller's life.

#include <optional>
#include <string>
#include <string_view>

#include "Base/DateTime.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"

namespace TovelGames::Framework::Services::Compliance {

class SunsetNoticeViewControllerAbstract {
 public:
  virtual ~SunsetNoticeViewControllerAbstract() = default;

  // The configured start of phase 2, taken as UTC. Throws TVException with the context's message when
  // the key is missing or not a date-time; a failed read is not kept, so the next call tries again.
  virtual sys::DateTime GetPhase2StartDate();

 protected:
  template <class T>
  static T GetContext(std::string_view keyName) {
    T value{};
    std::optional<std::string> errorMessage;
    if (!Core::Context::GetInstance().TryGet(ComplianceServiceConsts::Context::Name, keyName, value, errorMessage)) {
      throw Core::TVException(0, errorMessage.value_or(std::string()));
    }
    return value;
  }

 private:
  std::optional<sys::DateTime> phase2StartDateCache_;
};

}  // namespace TovelGames::Framework::Services::Compliance
