#include "Sdk/Core/Qdk/QdkTypeKey.h"

namespace Qalvi::Core::Util {

std::string QdkShortName(std::string_view fullName) {
  const std::string_view outer = fullName.substr(0, fullName.find('<'));
  const auto dot = outer.rfind('.');
  return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

}  // namespace Qalvi::Core::Util
