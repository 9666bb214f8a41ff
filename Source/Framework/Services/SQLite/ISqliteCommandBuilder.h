#pragma once

#include <string>

namespace TovelGames::Framework::Services::SQLite {

// Anything that can produce one complete SQLite statement as text.
class ISqliteCommandBuilder {
public:
    virtual ~ISqliteCommandBuilder() = default;

    virtual std::string GetCommandText() const = 0;
};

} // namespace TovelGames::Framework::Services::SQLite
