/*
 * Defines the set of facts that the static ApplicationInfo forwards to, so that the platform's
 * implementation can be swapped behind it.
 */
#pragma once
// Static facts about the running application, as one platform reports them.

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/Environment.h"
#include "Source/Framework/Core/Infra/Mode.h"

namespace TovelGames::Framework::Core::Infra {

class IApplicationInfo {
 public:
  // Implementations are owned and deleted through a pointer to this interface, which needs the
  // virtual destructor.
  virtual ~IApplicationInfo() = default;

  virtual std::string Version() const = 0;
  virtual std::int32_t BuildNumber() const = 0;
  virtual std::string BundleIdentifier() const = 0;
  // The qualified type is needed because the method's name hides the enum inside the class.
  virtual Infra::Environment Environment() const = 0;
  virtual Mode RunMode() const = 0;
  virtual std::optional<std::string> ApplicationId() const = 0;
  virtual std::string CurrentLocale() const = 0;
  virtual std::int32_t ApplicationIconBadgeNumber() const = 0;
  virtual void SetApplicationIconBadgeNumber(std::int32_t number) = 0;
};

}  // namespace TovelGames::Framework::Core::Infra
