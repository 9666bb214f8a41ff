#pragma once
// HTTP header names compare without regard to ASCII case, whatever the C++ locale says; names are
// tokens and values carry no line breaks, so no header can split into two.

#include <algorithm>
#include <string_view>

#include "Engine/Network/WebRequestHandlers.h"

namespace stavo {

inline bool HeaderNamesEqual(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

inline bool IsHttpToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F && std::string_view("()<>@,;:\\\"/[]?={}").find(c) == std::string_view::npos;
  });
}

// Tabs are allowed in values; every other control character could split the header.
inline bool IsHeaderValue(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
  });
}

inline const std::string* FindHeader(const WebHeaders& headers, std::string_view name) {
  const auto found = std::find_if(headers.begin(), headers.end(),
                                  [name](const auto& entry) { return HeaderNamesEqual(entry.first, name); });
  return found == headers.end() ? nullptr : &found->second;
}

}  // namespace stavo
