#include "Source/Framework/Services/Compliance/ULM/ULMDataAbstract.h"

#include <algorithm>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/Adapters/AdapterNames.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

std::optional<bool> ParseBool(std::string_view text) {
  const auto trimmed = Trimmed(text);
  if (EqualsIgnoringCase(trimmed, "true")) return true;
  if (EqualsIgnoringCase(trimmed, "false")) return false;
  return std::nullopt;
}

}  // namespace

ULMDataAbstract::ULMDataAbstract(std::shared_ptr<const ULMAssignment> ulmAssignmentResult)
    : ulmAssignmentResult_(std::move(ulmAssignmentResult)) {
  if (!ulmAssignmentResult_) throw sys::ArgumentNullException("ulmAssignmentResult");
}

std::string ULMDataAbstract::Experiment() const {
  return ulmAssignmentResult_ ? ulmAssignmentResult_->Experiment.value_or("") : std::string();
}

std::string ULMDataAbstract::Variant() const {
  return ulmAssignmentResult_ ? ulmAssignmentResult_->Variant.value_or("") : std::string();
}

std::string ULMDataAbstract::ToString() const { return TextHead() + ")"; }

std::string ULMDataAbstract::TextHead() const {
  return ClassName() + "(Experiment=" + Experiment() + ", Variant=" + Variant();
}

const std::string* ULMDataAbstract::FindVariable(std::string_view key) const {
  if (!ulmAssignmentResult_ || !ulmAssignmentResult_->Variables) return nullptr;
  const auto& variables = *ulmAssignmentResult_->Variables;
  const auto found = variables.find(std::string(key));
  return found == variables.end() ? nullptr : &found->second;
}

bool ULMDataAbstract::GetBool(std::string_view key, bool defaultValue) const {
  const std::string* text = FindVariable(key);
  if (text == nullptr) {
    logger().Error("Assignment '" + Variant() + "' does not have '" + std::string(key) + "' key.");
    return defaultValue;
  }
  if (const auto value = ParseBool(*text)) return *value;
  logger().Error("Assignment '" + Variant() + "' key '" + std::string(key) +
                 "' value could not convert to boolean value: '" + *text + "'");
  return defaultValue;
}

std::optional<std::string> ULMDataAbstract::GetString(std::string_view key,
                                                      std::optional<std::string> defaultValue) const {
  const std::string* text = FindVariable(key);
  return text != nullptr ? std::optional<std::string>(*text) : std::move(defaultValue);
}

std::string ULMDataAbstract::ClassName() const { return ShortTypeName(typeid(*this)); }

Core::Logging::Logger& ULMDataAbstract::logger() const { return Core::Logging::Logger::Factory::Create(typeid(*this)); }

}  // namespace TovelGames::Framework::Services::Compliance
