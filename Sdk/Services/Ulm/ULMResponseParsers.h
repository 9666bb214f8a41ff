#pragma once
// Reading the ULM answers. Each parser throws when a required member is missing or of the wrong kind;
// the service turns that into ImplementationError.

#include <memory>

#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Services/Ulm/ULMResults.h"

namespace Qalvi::Qdk::Services::ULM {

// The answer's "error" member when it is an object; null otherwise.
Core::Util::LooseMapPtr TopLevelError(const Core::Util::LooseMap& response);
// The required "code" and "message" of an error object.
template <class E>
std::shared_ptr<const Core::Util::ErrorInfo<E>> ParseErrorObject(const Core::Util::LooseMap& error, E unknown);

// "data": a list; every object in it an experiment's assignment or its error, by experiment name.
AssignmentsResult ParseAssignmentsResponse(const Core::Util::LooseMap& response);
// "data": a list; every object in it an event's outcome, by experiment name.
LogEventsResult ParseLogEventsResponse(const Core::Util::LooseMap& response);

}  // namespace Qalvi::Qdk::Services::ULM
