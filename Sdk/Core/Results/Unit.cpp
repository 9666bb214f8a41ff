#include "Sdk/Core/Results/Unit.h"

#include "Base/Exception.h"

namespace Qalvi::Core::Util {

int Unit::CompareTo(const sys::Object& other) const {
  if (other.IsNull()) return 1;
  if (other.Is<Unit>()) return 0;
  throw sys::ArgumentException("Argument other must be a Unit (Parameter 'other')");
}

}  // namespace Qalvi::Core::Util
