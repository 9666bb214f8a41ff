/*
 * Sorts trimmed header lines into a status line and a list of distinct names. A status line
 * empties the list; a header line is split into name and value, which become a new entry or join
 * an earlier one.
 */
#include "Engine/Network/ResponseHeaderLines.h"

#include <algorithm>
#include <utility>

#include "Engine/Network/HeaderNames.h"

namespace stavo {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void ResponseHeaderLines::Add(std::string_view rawLine) {
  const std::string_view line = Trim(rawLine);
  if (line.starts_with("HTTP/")) {
    statusLine_ = std::string(line);
    headers_.Clear();
    return;
  }
  // The first colon splits, so "Host: a:80" keeps "a:80" whole as its value.
  const auto colon = line.find(':');
  // Trimming came first, so " : x" has its colon at 0 too and is dropped for want of a name.
  if (colon == std::string_view::npos || colon == 0) return;
  std::string name(Trim(line.substr(0, colon)));
  std::string value(Trim(line.substr(colon + 1)));
  const auto existing = std::find_if(headers_.begin(), headers_.end(),
                                     [&name](const auto& entry) { return HeaderNamesEqual(entry.first, name); });
  if (existing != headers_.end()) {
    // An empty occurrence adds nothing to the list, and must not leave a dangling ", ".
    if (existing->second.empty()) {
      headers_.Set(existing->first, std::move(value));
    } else if (!value.empty()) {
      headers_.Set(existing->first, existing->second + ", " + value);
    }
  } else {
    headers_.Add(std::move(name), std::move(value));
  }
}

}  // namespace stavo
