/*
 * Builds the parameter marks, passing each name through one shared check before it is stored.
 */
#include "Source/Framework/Core/Network/UnifiedRest/URParameterAttributes.h"

#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Network {
namespace {

// Hands the name back so that the check can run inside a member initializer list. Only the empty
// string is refused; a name of blanks passes.
std::string CheckedName(std::string name) {
  if (name.empty()) throw sys::ArgumentNullException("Value cannot be null. (Parameter 'name')");
  return name;
}

}  // namespace

URBaseUrlParameterAttribute::URBaseUrlParameterAttribute(std::string name, bool includeInHeaders)
    : name_(CheckedName(std::move(name))), includeInHeaders_(includeInHeaders) {}

URHeaderParameterAttribute::URHeaderParameterAttribute(std::string name) : name_(CheckedName(std::move(name))) {}

}  // namespace TovelGames::Framework::Core::Network
