/*
 * Keeps the one provider in a function-local static, built on the first call and kept until
 * program exit.
 */
#include "Source/Framework/Services/Compliance/ComplianceFactory.h"

#include "Source/Framework/Services/Compliance/ComplianceFactoryProvider.h"

namespace TovelGames::Framework::Services::Compliance {

IComplianceFactoryProvider& ComplianceFactory::Provider() {
  static ComplianceFactoryProvider provider;
  return provider;
}

}  // namespace TovelGames::Framework::Services::Compliance
