#pragma once
// The base of the compliance configurations read from one experiment assignment: its experiment and
// variant, and typed readings of its variables.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignment.h"

namespace TovelGames::Framework::Services::Compliance {

class ULMDataAbstract {
 public:
  virtual ~ULMDataAbstract() = default;
  ULMDataAbstract(const ULMDataAbstract&) = delete;
  ULMDataAbstract& operator=(const ULMDataAbstract&) = delete;

  // Empty when the assignment has none.
  virtual std::string Experiment() const;
  virtual std::string Variant() const;

  // Class name + "(Experiment=…, Variant=…)".
  virtual std::string ToString() const;

 protected:
  // sys::ArgumentNullException ("ulmAssignmentResult") for none.
  explicit ULMDataAbstract(std::shared_ptr<const ULMAssignment> ulmAssignmentResult);
  // Without an assignment, for the debug wrappers, which answer every reading themselves.
  ULMDataAbstract() = default;

  // The variable read as "true" or "false" (any letter case, blanks around ignored); else the default,
  // with an error log saying why.
  bool GetBool(std::string_view key, bool defaultValue) const;
  // The variable's text; the default when absent.
  std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) const;

  // The concrete class's name without its namespace.
  std::string ClassName() const;
  // "ClassName(Experiment=…, Variant=…" without the closing bracket, for the subclasses' texts.
  std::string TextHead() const;
  Core::Logging::Logger& logger() const;

 private:
  const std::string* FindVariable(std::string_view key) const;

  std::shared_ptr<const ULMAssignment> ulmAssignmentResult_;
};

}  // namespace TovelGames::Framework::Services::Compliance
