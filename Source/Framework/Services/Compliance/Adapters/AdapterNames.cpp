/*
 * Cuts a runtime type's full name down to its last part.
 */
#include "Source/Framework/Services/Compliance/Adapters/AdapterNames.h"

#include "Base/TypeName.h"

namespace TovelGames::Framework::Services::Compliance {

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = sys::TypeName(type);
  // The last dot outside template arguments.
  const auto dot = full.rfind('.', full.find('<'));
  // In "A.B<C.D>" the search starts at the '<' and finds the dot at 1, giving "B<C.D>"; a name
  // without a dot stays whole.
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace TovelGames::Framework::Services::Compliance
