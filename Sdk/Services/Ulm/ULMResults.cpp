/*
 * Constructors of the outcome and event types. Those taking an error info pass it to the Result
 * base and leave the data members none, while those taking data leave the base without an error.
 * ULMAssignmentResult and ULMEvent run their checks before the first assignment, so an object ends
 * up either filled or blank.
 */
#include "Sdk/Services/Ulm/ULMResults.h"

#include <utility>

#include "Sdk/Core/Preconditions/MultiPreconditions.h"

namespace Qalvi::Qdk::Services::ULM {

using Core::ErrorHandling::MultiPreconditions;

namespace {

// None and "" count alike as missing.
bool NotEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

ULMAssignmentResult::ULMAssignmentResult(std::shared_ptr<const Core::Util::ErrorInfo<AssignmentError>> errorInfo)
    : Result(std::move(errorInfo)) {}

ULMAssignmentResult::ULMAssignmentResult(const std::optional<std::string>& experiment,
                                         const std::optional<std::string>& variant,
                                         const std::optional<ULMVariables>& variables,
                                         const std::optional<std::string>& payload) {
  MultiPreconditions checks;
  checks.True(NotEmpty(experiment), "!string.IsNullOrEmpty(experiment)");
  checks.True(NotEmpty(variant), "!string.IsNullOrEmpty(variant)");
  // None passes because a payload may be absent; "" fails. With experiment "z", variant "v" and
  // payload "", this check fails and Variant() is none too.
  checks.True(!payload || !payload->empty(), "payload != String.Empty");
  checks.NotNullStruct(variables, "variables");
  if (!checks.IsSuccessful()) return;
  experiment_ = experiment;
  variant_ = variant;
  variables_ = variables;
  payload_ = payload;
}

AssignmentsResult::AssignmentsResult(ULMAssignments assignments) : assignments_(std::move(assignments)) {}

AssignmentsResult::AssignmentsResult(std::shared_ptr<const Core::Util::ErrorInfo<ULMServiceError>> errorInfo)
    : Result(std::move(errorInfo)) {}

LogEventsResult::LogEventsResult(ULMLoggedEvents loggedEvents) : loggedEvents_(std::move(loggedEvents)) {}

LogEventsResult::LogEventsResult(std::shared_ptr<const Core::Util::ErrorInfo<ULMServiceError>> errorInfo)
    : Result(std::move(errorInfo)) {}

ULMEvent::ULMEvent(const std::optional<std::string>& experiment, ULMEventType type,
                   const std::optional<std::string>& payload, const std::optional<ULMAttributes>& attributes) {
  MultiPreconditions checks;
  checks.True(NotEmpty(experiment), "!string.IsNullOrEmpty(experiment)");
  checks.True(NotEmpty(payload), "!string.IsNullOrEmpty(payload)");
  // Neither type nor attributes is checked, yet a missing payload also leaves type_ none, which
  // LogEvents then sends as null.
  if (!checks.IsSuccessful()) return;
  experiment_ = experiment;
  type_ = type;
  payload_ = payload;
  attributes_ = attributes;
}

}  // namespace Qalvi::Qdk::Services::ULM
