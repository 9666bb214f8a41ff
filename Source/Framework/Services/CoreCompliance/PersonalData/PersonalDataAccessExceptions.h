/*
 * Exceptions for personal-data access: a general one with a free message, and a special one that
 * also keeps the key and the compliance name for handlers to read.
 */
#pragma once

#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::CoreCompliance {

class PersonalDataAccessException : public sys::Exception {
 public:
  explicit PersonalDataAccessException(const std::string& message) : sys::Exception(message) {}
};

class PersonalDataAccessNotAuthorizedException : public PersonalDataAccessException {
 public:
  // The base is built first, so the message copies both texts before they are moved into the
  // fields.
  PersonalDataAccessNotAuthorizedException(std::string personalDataKey, std::string complianceName)
      : PersonalDataAccessException("Access to Personal Data '" + personalDataKey + "' is not authorized by '" +
                                    complianceName + "' compliance implementation."),
        personalDataKey_(std::move(personalDataKey)),
        complianceName_(std::move(complianceName)) {}

  const std::string& PersonalDataKey() const { return personalDataKey_; }
  const std::string& ComplianceName() const { return complianceName_; }

 private:
  std::string personalDataKey_;
  std::string complianceName_;
};

}  // namespace TovelGames::Framework::Services::CoreCompliance
