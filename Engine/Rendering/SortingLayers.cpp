/*
 * Keeps one list of sorting layer names for the whole process, where a layer's index is its
 * position in the list.
 */
#include "Engine/Rendering/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

namespace stavo {
namespace {

std::vector<std::string>& LayerList() {
  static std::vector<std::string> names{"Default", "Block", "Piece"};
  return names;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return LayerList(); }

void SortingLayers::Configure(std::vector<std::string> names) {
  if (names.empty()) throw std::invalid_argument("The sorting layer list must not be empty.");
  // Sorting brings equal names together for the check; it works on a copy because the given order
  // sets the indices. A rejected list leaves the current one unchanged.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    throw std::invalid_argument("The sorting layer list holds a name twice.");
  }
  LayerList() = std::move(names);
}

std::optional<int> SortingLayers::IndexOf(std::string_view name) {
  const auto& names = LayerList();
  // Matches the exact name: with the initial list, "Piece" gives 2 and "piece" gives none.
  auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace stavo
