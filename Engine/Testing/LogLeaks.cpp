/*
 * Gathers secret texts from the recorded requests and answer bodies, then looks for each one in
 * every log line as a plain, case-sensitive substring. AddBody parses a body and AddSecretMembers
 * walks the result, both appending to one list that FindLogLeaks trims once before the search. The
 * e-mail check needs no secrets and runs on each line by itself. One line can give several leaks,
 * one for each secret it holds.
 */
#include "Engine/Testing/LogLeaks.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Base/LogRedaction.h"

namespace stavo::testing {
namespace {

// Applies to whole bodies only: {"ok":true} has 11 bytes and is not searched for as a whole,
// though its members are still looked at.
constexpr std::size_t kShortestBody = 16;
constexpr std::size_t kShortestValue = 6;

struct Secret {
  std::string text;
  std::string what;
};

// Strings are stored without their JSON quotes, other secret-named values as compact JSON text. A
// secret-named object or array is taken as one text and not entered. A secret-named null falls
// through to the recursion, which adds nothing for it.
void AddSecretMembers(const nlohmann::json& value, const std::string& where, std::vector<Secret>& secrets) {
  if (value.is_object()) {
    for (const auto& [name, member] : value.items()) {
      if (sys::LogRedaction::IsSecretName(name) && member.is_string()) {
        secrets.push_back({member.get<std::string>(), "the \"" + name + "\" value of " + where});
      } else if (sys::LogRedaction::IsSecretName(name) && !member.is_null()) {
        secrets.push_back({member.dump(), "the \"" + name + "\" value of " + where});
      } else {
        AddSecretMembers(member, where, secrets);
      }
    }
  } else if (value.is_array()) {
    for (const nlohmann::json& element : value) AddSecretMembers(element, where, secrets);
  }
}

void AddBody(const std::string& body, const std::string& where, bool whole, std::vector<Secret>& secrets) {
  if (whole && body.size() >= kShortestBody) secrets.push_back({body, where});
  // With exceptions turned off, an empty or non-JSON body gives a discarded value instead of
  // throwing, and adds no members.
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_discarded()) AddSecretMembers(parsed, where, secrets);
}

bool IsLocalPartChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || std::string_view("._%+-").find(c) != std::string_view::npos;
}

bool IsDomainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.'; }

// "name@host.tld": a local part, "@", a domain with a dot and at least two letters after its last dot.
bool HoldsEmailAddress(std::string_view line) {
  for (std::size_t at = line.find('@'); at != std::string_view::npos; at = line.find('@', at + 1)) {
    // Goes on to the next "@" instead of giving up, so an "@" at the start or after a space does
    // not hide an address later in the line.
    if (at == 0 || !IsLocalPartChar(line[at - 1])) continue;
    std::size_t end = at + 1;
    while (end < line.size() && IsDomainChar(line[end])) ++end;
    // The run also takes in a full stop that ends a sentence: "host.tld." loses its last dot
    // below, so the last label is "tld" and not empty.
    std::string_view domain = line.substr(at + 1, end - at - 1);
    while (!domain.empty() && domain.back() == '.') domain.remove_suffix(1);
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0) continue;
    const std::string_view tld = domain.substr(dot + 1);
    if (tld.size() >= 2 && std::all_of(tld.begin(), tld.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
      return true;
    }
  }
  return false;
}

// Without a "?" find gives npos and substr keeps the whole target. Cutting the query keeps its
// values out of the leak descriptions.
std::string PathOf(const ReceivedRequest& request) { return request.target.substr(0, request.target.find('?')); }

}  // namespace

std::vector<LogLeak> FindLogLeaks(const std::vector<std::string>& lines, const std::vector<ReceivedRequest>& requests,
                                  const std::vector<std::string>& answerBodies) {
  std::vector<Secret> secrets;
  for (const ReceivedRequest& request : requests) {
    const std::string path = PathOf(request);
    for (const auto& [name, value] : request.headers) {
      if (!sys::LogRedaction::IsSecretName(name)) continue;
      secrets.push_back({value, "the " + name + " header sent to " + path});
      // "Bearer abcdef123" is stored whole and again as "abcdef123", so a line that logs the bare
      // token is found too. A line with the full header value gives two leaks.
      if (const auto blank = value.rfind(' '); blank != std::string::npos) {
        secrets.push_back({value.substr(blank + 1), "the credential of the " + name + " header sent to " + path});
      }
    }
    AddBody(request.body, "the request body sent to " + path, false, secrets);
  }
  for (const std::string& body : answerBodies) AddBody(body, "an answer body", true, secrets);
  // Must come before the search: an empty text is found in every line, so an empty header value
  // would report them all.
  std::erase_if(secrets, [](const Secret& secret) { return secret.text.size() < kShortestValue; });

  std::vector<LogLeak> leaks;
  for (const std::string& line : lines) {
    for (const Secret& secret : secrets) {
      if (line.find(secret.text) != std::string::npos) leaks.push_back({line, secret.what});
    }
    if (HoldsEmailAddress(line)) leaks.push_back({line, "an e-mail address"});
  }
  return leaks;
}

}  // namespace stavo::testing
