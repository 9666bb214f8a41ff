#pragma once
// The fixed, ordered list of sorting layers; later layers draw (and are hit) above earlier ones.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavo {

class SortingLayers {
 public:
  // "Default", "Block", "Piece".
  static const std::vector<std::string>& Names();
  // Replaces the list; throws std::invalid_argument when it is empty or holds a name twice.
  static void Configure(std::vector<std::string> names);
  // Position in the list, or nullopt for a name that is not in it.
  static std::optional<int> IndexOf(std::string_view name);
};

}  // namespace stavo
