/*
 * Gives every compliance implementation a common face: a name, and whether it is enabled,
 * initialised and supported, as three separate answers.
 */
#pragma once

#include <string>

namespace TovelGames::Framework::Services::CoreCompliance {

class IComplianceImplementationService {
 public:
  virtual ~IComplianceImplementationService() = default;
  virtual const std::string& Name() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsSupported() const = 0;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
