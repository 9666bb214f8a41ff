/*
 * Defines the shared client constants and the constructor that guarantees each id a non-empty
 * name.
 */
#include "Sdk/Core/Ids/ClientId.h"

#include <utility>

#include "Base/Invariant.h"
#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Core::Util {

ClientId::ClientId(std::int32_t value, std::string name) : value_(value), name_(std::move(name)) {
  // Tests the member because the parameter has already been moved from. An id built from 7 and an
  // empty name reads "Unknown (7)".
  if (!ErrorHandling::Preconditions::NotNullOrEmpty(name_, "name")) {
    name_ = "Unknown (" + sys::ToInvariantString(value_) + ")";
  }
}

// Has its name spelled out, so it reads plain "Unknown" and not the "Unknown (-1)" of the
// fallback.
const ClientId ClientId::Unknown(-1, "Unknown");
const ClientId ClientId::Web(1, "Web");
const ClientId ClientId::iPhone(2, "iPhone");
const ClientId ClientId::iPad(25, "iPad");
const ClientId ClientId::AndroidPhone(3, "AndroidPhone");
const ClientId ClientId::AndroidTablet(13, "AndroidTablet");
const ClientId ClientId::Kindle(24, "Kindle");
const ClientId ClientId::PC(273, "PC");
const ClientId ClientId::MAC(274, "MAC");
const ClientId ClientId::ArmMAC(275, "ArmMAC");
const ClientId ClientId::WebGLFacebook(438, "WebGLFacebook");
const ClientId ClientId::DotNetCore(348, "DotNetCore");

}  // namespace Qalvi::Core::Util
