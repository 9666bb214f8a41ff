#pragma once

#include <string>
#include <typeinfo>

namespace TovelGames::Framework::Services::Compliance {

// A type's name without its namespace, as the compliance logs name adapters ("TOSAdapter").
std::string ShortTypeName(const std::type_info& type);

}  // namespace TovelGames::Framework::Services::Compliance
