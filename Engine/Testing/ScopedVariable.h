#pragma once
// Sets (or, with none, unsets) an environment variable for a scope and restores the old value.

#include <optional>
#include <string>

namespace stavo::testing {

class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value);
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable();

 private:
  void Apply(const std::optional<std::string>& value) const;

  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace stavo::testing
