/*
 * Gives compliance failures a common exception type that carries the name of the compliance
 * concerned. Catching the base handles both the not-enabled and the not-supported case, and
 * ComplianceName tells which compliance failed without parsing the message.
 */
#pragma once

#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class ComplianceServiceException : public sys::Exception {
 public:
  ComplianceServiceException(std::string complianceName, const std::string& message)
      : sys::Exception(message), complianceName_(std::move(complianceName)) {}
  const std::string& ComplianceName() const { return complianceName_; }

 private:
  std::string complianceName_;
};

class ComplianceServiceNotEnabledException : public ComplianceServiceException {
 public:
  // The name is used twice, for the field and for the message, so it is copied, not moved:
  // argument evaluation order is unspecified. "GDPR" gives "Compliance service GDPR is not
  // enabled."
  explicit ComplianceServiceNotEnabledException(const std::string& complianceName)
      : ComplianceServiceException(complianceName, "Compliance service " + complianceName + " is not enabled.") {}
};

class ComplianceServiceNotSupportedException : public ComplianceServiceException {
 public:
  explicit ComplianceServiceNotSupportedException(const std::string& complianceName)
      : ComplianceServiceException(complianceName,
                                   complianceName + " not supported (platform, OS version, geo-location, etc.)") {}
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
