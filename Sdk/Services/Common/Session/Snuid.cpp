#include "Sdk/Services/Common/Session/Snuid.h"

#include <functional>

#include "Sdk/Core/Preconditions/MultiPreconditions.h"

namespace Qalvi::Qdk::Services::Common {

Snuid::Snuid(std::optional<std::string> snuid) {
  Core::ErrorHandling::MultiPreconditions checks;
  checks.NotNullOrEmpty(snuid);
  if (checks.IsSuccessful()) {
    checks.False(*snuid == "0", "'0' is invalid Snuid");
    checks.False(*snuid == "1", "'1' is invalid Snuid");
  }
  if (checks.IsSuccessful()) value_ = std::move(snuid);
}

std::string Snuid::ToString() const { return value_.value_or("not set"); }

std::size_t Snuid::GetHashCode() const { return value_ ? std::hash<std::string>{}(*value_) : 0; }

std::strong_ordering operator<=>(const Snuid& a, const Snuid& b) {
  if (!a.value_ || !b.value_) return a.value_.has_value() <=> b.value_.has_value();
  return a.value_->compare(*b.value_) <=> 0;
}

}  // namespace Qalvi::Qdk::Services::Common
