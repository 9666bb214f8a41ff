/*
 * Reads loosely typed answers into typed results. Both response parsers walk the "data" list
 * through ForEachDataObject and key each entry by its experiment name. A failure reported for one
 * experiment becomes an entry in the map, whereas a malformed element throws and ends the whole
 * parse, losing the entries already read.
 */
#include "Sdk/Services/Ulm/ULMResponseParsers.h"

#include <string>

#include "Sdk/Core/Collections/OrThrowGetters.h"
#include "Sdk/Services/Ulm/ULMErrorCodes.h"

namespace Qalvi::Qdk::Services::ULM {

using Core::Util::LooseListPtr;
using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;
using Core::Util::CollectionsUtil::GetObjectOrThrow;

namespace {

// A text member, none when absent, null or not a text.
std::optional<std::string> OptionalText(const LooseMap& map, const std::string& key) {
  const sys::Object* value = map.Find(key);
  const std::string* text = value ? value->As<std::string>() : nullptr;
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// The text members of "variables"; a missing object counts as empty.
ULMVariables Variables(const LooseMap& element) {
  ULMVariables variables;
  const sys::Object* value = element.Find("variables");
  // Absent and null are accepted here, before the throwing getter below would be asked for the
  // object.
  if (!value || value->IsNull()) return variables;
  const LooseMapPtr object = GetObjectOrThrow<LooseMapPtr>(element, "variables");
  if (!object) return variables;
  for (const auto& [name, member] : *object) {
    // Members that are not texts are left out without an error.
    if (const std::string* text = member.As<std::string>()) variables.Set(name, *text);
  }
  return variables;
}

// Every object of the required list "data"; other elements are skipped.
template <class Read>
void ForEachDataObject(const LooseMap& response, Read&& read) {
  const LooseListPtr data = GetObjectOrThrow<LooseListPtr>(response, "data");
  if (!data) throw sys::Exception("\"data\" is not a list.");
  for (const sys::Object& element : *data) {
    // Two checks are needed: the outer pointer is null when the element is no object, the inner
    // one when it holds a null object.
    const LooseMapPtr* object = element.As<LooseMapPtr>();
    if (object && *object) read(**object);
  }
}

}  // namespace

LooseMapPtr TopLevelError(const LooseMap& response) {
  const sys::Object* error = response.Find("error");
  const LooseMapPtr* object = error ? error->As<LooseMapPtr>() : nullptr;
  return object ? *object : nullptr;
}

template <class E>
std::shared_ptr<const Core::Util::ErrorInfo<E>> ParseErrorObject(const LooseMap& error, E unknown) {
  const auto code = GetObjectOrThrow<std::string>(error, "code");
  return ParseErrorCode<E>(code, GetObjectOrThrow<std::string>(error, "message"), unknown);
}

// The template's body is visible only in this file, so other files can link against just these two
// instantiations. LogEventError needs none, since a logged event's error is a plain code.
template std::shared_ptr<const Core::Util::ErrorInfo<ULMServiceError>> ParseErrorObject(const LooseMap&,
                                                                                       ULMServiceError);
template std::shared_ptr<const Core::Util::ErrorInfo<AssignmentError>> ParseErrorObject(const LooseMap&,
                                                                                       AssignmentError);

AssignmentsResult ParseAssignmentsResponse(const LooseMap& response) {
  ULMAssignments assignments;
  ForEachDataObject(response, [&](const LooseMap& element) {
    const auto experiment = GetObjectOrThrow<std::string>(element, "experiment");
    const LooseMapPtr error = TopLevelError(element);
    // An "error" object takes precedence: "variant" is then not read and may be missing.
    ULMAssignmentResult entry =
        error ? ULMAssignmentResult(ParseErrorObject(*error, AssignmentError::Unknown))
              : ULMAssignmentResult(experiment, GetObjectOrThrow<std::string>(element, "variant"), Variables(element),
                                    OptionalText(element, "eventPayload"));
    entry.PreventUncheckedError();
    // If an experiment occurs twice, the later element replaces the earlier.
    assignments.insert_or_assign(experiment, std::move(entry));
  });
  return AssignmentsResult(std::move(assignments));
}

LogEventsResult ParseLogEventsResponse(const LooseMap& response) {
  ULMLoggedEvents events;
  ForEachDataObject(response, [&](const LooseMap& element) {
    const auto experiment = GetObjectOrThrow<std::string>(element, "experiment");
    // Only the chosen branch is evaluated, so "error" is required just when "success" is false. It
    // holds a code without a message, hence the empty message.
    auto outcome = GetObjectOrThrow<bool>(element, "success")
                       ? Core::Util::Result<LogEventError>::Success()
                       : Core::Util::Result<LogEventError>::Error(ParseErrorCode<LogEventError>(
                             GetObjectOrThrow<std::string>(element, "error"), std::nullopt, LogEventError::Unknown));
    // Outcomes are kept per experiment, not per event: after a view and a result of the same
    // experiment, the last one listed remains.
    events.insert_or_assign(experiment, std::move(outcome));
  });
  return LogEventsResult(std::move(events));
}

}  // namespace Qalvi::Qdk::Services::ULM
