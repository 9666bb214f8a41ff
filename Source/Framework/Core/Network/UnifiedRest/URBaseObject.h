#pragma once
// The base of unified REST requests, responses and request data objects.

#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/IValidatable.h"
#include "Source/Framework/Core/Infra/SerializableBaseObject.h"

namespace TovelGames::Framework::Core::Network {

class URBaseObject : public Infra::SerializableBaseObject, public Infra::IValidatable {
 public:
  // Validate(errorMessage) with the message dropped.
  bool Validate() const override;
  // True with no message unless a subclass finds a fault; errorMessage is an output.
  virtual bool Validate(std::optional<std::string>& errorMessage) const;
};

}  // namespace TovelGames::Framework::Core::Network
