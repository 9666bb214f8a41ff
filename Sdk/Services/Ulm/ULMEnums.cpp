/*
 * Converts environments and event types to lower-case text, the former by a fixed switch, the
 * latter from the member name.
 */
#include "Sdk/Services/Ulm/ULMEnums.h"

namespace Qalvi::Qdk::Services::ULM {

std::optional<std::string> EnvironmentText(ULMEnvironment environment) {
  switch (environment) {
    case ULMEnvironment::Production:
      return "production";
    case ULMEnvironment::Staging:
      return "staging";
    case ULMEnvironment::Development:
      return "development";
  }
  // Reached by a cast number outside the enum, such as 3.
  return std::nullopt;
}

std::string EventTypeText(ULMEventType type) {
  std::string text(MemberName(type));
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace Qalvi::Qdk::Services::ULM
