#pragma once

#include <vector>

namespace Plovix::Game {

class ArrayUtilities {
 public:
  ArrayUtilities() = delete;

  // The rows' elements one row after the other.
  template <class T>
  static std::vector<T> FlattenArray(const std::vector<std::vector<T>>& rows) {
    std::vector<T> flat;
    for (const auto& row : rows) flat.insert(flat.end(), row.begin(), row.end());
    return flat;
  }
};

}  // namespace Plovix::Game
