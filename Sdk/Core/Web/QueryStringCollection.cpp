/*
 * Stores one entry per name, in order of first appearance, with the values in the order they were
 * added. Adding and reading share one linear search that ignores ASCII letter case, so lookup cost
 * grows with the number of distinct names.
 */
#include "Sdk/Core/Web/QueryStringCollection.h"

#include <algorithm>
#include <utility>

#include "Sdk/Core/Web/HttpUtility.h"

namespace Qalvi::Core::Util {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  // An absent name matches another absent name but not an empty one, so "x" and "=x" land in
  // separate entries.
  if (!a || !b) return !a && !b;
  return std::ranges::equal(*a, *b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

std::optional<std::size_t> QueryStringCollection::IndexOf(const std::optional<std::string>& name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (SameName(entries_[i].name, name)) return i;
  }
  return std::nullopt;
}

void QueryStringCollection::Add(std::optional<std::string> name, std::string value) {
  if (const auto index = IndexOf(name)) {
    // The entry keeps the spelling of its first name: adding "A" after "a" extends "a".
    entries_[*index].values.push_back(std::move(value));
    return;
  }
  entries_.push_back({std::move(name), {std::move(value)}});
}

std::vector<std::optional<std::string>> QueryStringCollection::AllKeys() const {
  std::vector<std::optional<std::string>> keys;
  for (const Entry& entry : entries_) keys.push_back(entry.name);
  return keys;
}

std::vector<std::string> QueryStringCollection::GetValues(const std::optional<std::string>& name) const {
  const auto index = IndexOf(name);
  return index ? entries_[*index].values : std::vector<std::string>();
}

std::optional<std::string> QueryStringCollection::Get(const std::optional<std::string>& name) const {
  const auto index = IndexOf(name);
  if (!index) return std::nullopt;
  const std::vector<std::string>& values = entries_[*index].values;
  std::string joined;
  // Values 1 and 2 under one name give "1,2"; a comma inside a value is not marked, so GetValues
  // is the way to get them apart.
  for (std::size_t i = 0; i < values.size(); ++i) joined += (i > 0 ? "," : "") + values[i];
  return joined;
}

// Values come out grouped by name, not in arrival order: a=1, b=2, A=3 gives "a=1&a=3&b=2". A
// nameless value is written without "=".
std::string QueryStringCollection::ToString() const {
  std::string text;
  bool first = true;
  for (const Entry& entry : entries_) {
    for (const std::string& value : entry.values) {
      if (!first) text += '&';
      first = false;
      if (entry.name) text += *entry.name + "=";
      text += HttpUtility::UrlEncode(value);
    }
  }
  return text;
}

}  // namespace Qalvi::Core::Util
