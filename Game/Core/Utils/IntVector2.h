#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Plovix::Game {

// A cell position on the grid: column x, row y.
struct IntVector2 {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr bool operator==(const IntVector2&) const = default;
  std::string ToString() const;
};

}  // namespace Plovix::Game

template <>
struct std::hash<Plovix::Game::IntVector2> {
  std::size_t operator()(const Plovix::Game::IntVector2& v) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(v.x ^ v.y));
  }
};
