/*
 * Joins the interactive and the consent-based adapter contracts into one interface and adds no
 * members of its own.
 */
#pragma once
// The CCPA regime.

#include "Source/Framework/Services/Compliance/Adapters/IComplianceAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IConsentBasedAdapter.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

class ICCPAAdapter : public virtual IInteractiveComplianceAdapter, public virtual IConsentBasedAdapter {};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
