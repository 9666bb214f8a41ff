#pragma once

#include <optional>
#include <string>

namespace Qalvi::QADE::Testing {

// An optional text as the tests' event lines show it: quoted, or "none".
inline std::string Show(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "none"; }

}  // namespace Qalvi::QADE::Testing
