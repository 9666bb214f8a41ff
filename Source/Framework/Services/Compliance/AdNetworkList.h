#pragma once
// The ad networks an app names, next to the fixed partner lists. Two lists are equal when they hold the
// same names as often, in any order.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TovelGames::Framework::Services::Compliance {

struct AdNetworkList {
  explicit AdNetworkList(std::vector<std::string> localNetworkList) : LocalNetworkList(std::move(localNetworkList)) {}

  static constexpr std::array<std::string_view, 19> PartnerNetworkList = {
      "adcolony",    "admob",  "aerserv", "applovin",   "baidu",   "chartboost", "conversant",
      "doubleclick", "fyber",  "inmobi",  "ironsource", "mopub",   "oath",       "salesforce",
      "smaato",      "tapjoy", "stavo",   "vungle",     "yeahmobi"};
  static constexpr std::array<std::string_view, 14> MopubPartnerNetworkList = {
      "adcolony",   "applovin", "chartboost", "conversant", "facebook", "flurry", "ironsource",
      "lifestreet", "mobfox",   "mobilecore", "onemobile",  "tapjoy",   "stavo",  "vungle"};

  std::vector<std::string> LocalNetworkList;

  bool operator==(const AdNetworkList& other) const;
  // Independent of the order, so equal lists hash alike.
  std::size_t GetHashCode() const;
};

}  // namespace TovelGames::Framework::Services::Compliance

template <>
struct std::hash<TovelGames::Framework::Services::Compliance::AdNetworkList> {
  std::size_t operator()(const TovelGames::Framework::Services::Compliance::AdNetworkList& list) const noexcept {
    return list.GetHashCode();
  }
};
