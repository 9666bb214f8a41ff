#include "Sdk/Core/Reflection/ReflectionHelper.h"

namespace Qalvi::Core::Util {

TypeLookup& ReflectionHelper::Lookup() {
  static TypeLookup lookup(sys::TypeRegistry::Process());
  return lookup;
}

}  // namespace Qalvi::Core::Util
