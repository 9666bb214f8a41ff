#include "Sdk/Core/Qdk/QdkDependencyUnion.h"

#include <utility>

namespace Qalvi::Core::Util {

namespace {

// (package, class): the parts before and after the last ".".
std::pair<std::string, std::string> SplitFullName(std::string_view fullName) {
  const auto dot = fullName.rfind('.');
  if (dot == std::string_view::npos) return {std::string(), std::string(fullName)};
  return {std::string(fullName.substr(0, dot)), std::string(fullName.substr(dot + 1))};
}

}  // namespace

Qdk::DependencyUnionExpectedAttribute::DependencyUnionExpectedAttribute(
    std::string_view ifPresentDependencyClassFullName, std::string_view thenRequiredDependencyClassFullName,
    bool required)
    : required_(required) {
  std::tie(ifPresentPackage_, ifPresentClass_) = SplitFullName(ifPresentDependencyClassFullName);
  std::tie(thenRequiredPackage_, thenRequiredClass_) = SplitFullName(thenRequiredDependencyClassFullName);
}

}  // namespace Qalvi::Core::Util
