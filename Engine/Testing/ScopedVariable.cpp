/*
 * Saves an environment variable, changes it, and puts the saved state back through the same Apply.
 */
#include "Engine/Testing/ScopedVariable.h"

#include <cstdlib>
#include <utility>

namespace stavo::testing {

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  // Copied before Apply, since setenv may invalidate the text getenv points to. An unset variable
  // leaves old_ empty.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  Apply(value);
}

ScopedVariable::~ScopedVariable() { Apply(old_); }

void ScopedVariable::Apply(const std::optional<std::string>& value) const {
  if (value) {
    ::setenv(name_.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

}  // namespace stavo::testing
