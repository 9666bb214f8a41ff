#pragma once
// The two word rules a locale applies as words are inserted into messages. A conjugator joins the
// word before a placeholder (the antecedent, typically a preposition) with the inserted phrase and
// contracts preposition and article where the language does ("zu" + "der Baum" gives "zum Baum"); a
// substituter turns an inserted name into its possessive ("Anna" gives "Anna's"). Both are pure.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::Content::QLocalization {

// (antecedent, replacement or none, whether a space separates them when nothing contracts).
using Conjugator = std::function<std::string(std::string_view, std::optional<std::string_view>, bool)>;
using Substituter = std::function<std::string(std::string_view)>;

}  // namespace Qalvi::Content::QLocalization
