#include "Sdk/Core/Globalization/CultureInfo.h"

namespace Qalvi::Core::Util {

std::string CultureInfo::TwoLetterISOLanguageName() const {
  if (name_.empty()) return "iv";
  return name_.substr(0, name_.find('-'));
}

}  // namespace Qalvi::Core::Util
