#include "Source/Framework/Services/Compliance/AdNetworkList.h"

#include <algorithm>

namespace TovelGames::Framework::Services::Compliance {

bool AdNetworkList::operator==(const AdNetworkList& other) const {
  // Counting each name on both sides keeps the comparison symmetric when a name repeats.
  if (LocalNetworkList.size() != other.LocalNetworkList.size()) return false;
  return std::all_of(LocalNetworkList.begin(), LocalNetworkList.end(), [&](const std::string& name) {
    return std::count(LocalNetworkList.begin(), LocalNetworkList.end(), name) ==
           std::count(other.LocalNetworkList.begin(), other.LocalNetworkList.end(), name);
  });
}

std::size_t AdNetworkList::GetHashCode() const {
  std::size_t hash = 0;
  for (const std::string& name : LocalNetworkList) hash ^= std::hash<std::string>{}(name);
  return hash;
}

}  // namespace TovelGames::Framework::Services::Compliance
