#pragma once
// The outcomes of the ULM calls and the event record they log.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Base/OrderedMap.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Services/Ulm/ULMEnums.h"

namespace Qalvi::Qdk::Services::ULM {

using ULMVariables = sys::OrderedMap<std::string, std::string>;
using ULMAttributes = sys::OrderedMap<std::string, std::string>;

// The player's variant of one experiment, or why there is none.
class ULMAssignmentResult : public Core::Util::Result<AssignmentError> {
 public:
  explicit ULMAssignmentResult(std::shared_ptr<const Core::Util::ErrorInfo<AssignmentError>> errorInfo);
  // A success; when a check fails (empty experiment or variant, an empty payload text, no variables) it
  // stays a success with nothing set.
  ULMAssignmentResult(const std::optional<std::string>& experiment, const std::optional<std::string>& variant,
                      const std::optional<ULMVariables>& variables, const std::optional<std::string>& payload);

  const std::optional<std::string>& Experiment() const { return experiment_; }
  const std::optional<std::string>& Variant() const { return variant_; }
  const std::optional<ULMVariables>& Variables() const { return variables_; }
  // None when the back end sent none.
  const std::optional<std::string>& Payload() const { return payload_; }

 private:
  std::optional<std::string> experiment_;
  std::optional<std::string> variant_;
  std::optional<ULMVariables> variables_;
  std::optional<std::string> payload_;
};

using ULMAssignments = std::map<std::string, ULMAssignmentResult>;

class AssignmentsResult : public Core::Util::Result<ULMServiceError> {
 public:
  explicit AssignmentsResult(ULMAssignments assignments);
  explicit AssignmentsResult(std::shared_ptr<const Core::Util::ErrorInfo<ULMServiceError>> errorInfo);

  // By experiment name; set only when the call succeeded.
  const std::optional<ULMAssignments>& Assignments() const { return assignments_; }

 private:
  std::optional<ULMAssignments> assignments_;
};

using ULMLoggedEvents = std::map<std::string, Core::Util::Result<LogEventError>>;

class LogEventsResult : public Core::Util::Result<ULMServiceError> {
 public:
  explicit LogEventsResult(ULMLoggedEvents loggedEvents);
  explicit LogEventsResult(std::shared_ptr<const Core::Util::ErrorInfo<ULMServiceError>> errorInfo);

  // By experiment name; set only when the call succeeded.
  const std::optional<ULMLoggedEvents>& LoggedEvents() const { return loggedEvents_; }

 private:
  std::optional<ULMLoggedEvents> loggedEvents_;
};

// A "view" or "result" of one experiment. An empty experiment or payload leaves nothing set.
class ULMEvent {
 public:
  ULMEvent(const std::optional<std::string>& experiment, ULMEventType type, const std::optional<std::string>& payload,
           const std::optional<ULMAttributes>& attributes);

  const std::optional<std::string>& Experiment() const { return experiment_; }
  const std::optional<ULMEventType>& Type() const { return type_; }
  const std::optional<std::string>& Payload() const { return payload_; }
  const std::optional<ULMAttributes>& Attributes() const { return attributes_; }

 private:
  std::optional<std::string> experiment_;
  std::optional<ULMEventType> type_;
  std::optional<std::string> payload_;
  std::optional<ULMAttributes> attributes_;
};

}  // namespace Qalvi::Qdk::Services::ULM
