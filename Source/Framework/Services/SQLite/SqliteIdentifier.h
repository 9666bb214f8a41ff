#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::SQLite {

// Table and column names go into statement text verbatim, so only [A-Za-z0-9_]+ is let through.
bool IsSafeIdentifier(std::string_view name);

}  // namespace TovelGames::Framework::Services::SQLite
