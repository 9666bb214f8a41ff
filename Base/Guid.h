#pragma once
// 128-bit identifiers; random ones are RFC 4122 version 4. Bytes are kept in text order.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

class Guid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  static const Guid Empty;

  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

  static Guid NewGuid();
  // The forms "D" (hyphenated), "N" (32 digits), "B" ({…}) and "P" ((…)), hex digits in either case.
  static std::optional<Guid> TryParse(std::string_view text);
  // Throws sys::FormatException when the text is no GUID.
  static Guid Parse(std::string_view text);

  // "D" (the default) gives 36 lower-case characters with hyphens, "N" 32 digits, "B" and "P" wrap
  // the "D" form in braces or parentheses; any other format throws sys::FormatException.
  std::string ToString(std::string_view format = "D") const;

  constexpr const Bytes& ToBytes() const { return bytes_; }
  constexpr auto operator<=>(const Guid&) const = default;

 private:
  Bytes bytes_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace sys

template <>
struct std::hash<sys::Guid> {
  std::size_t operator()(const sys::Guid& guid) const noexcept {
    std::size_t hash = 14'695'981'039'346'656'037ull;  // FNV-1a
    for (auto byte : guid.ToBytes()) hash = (hash ^ byte) * 1'099'511'628'211ull;
    return hash;
  }
};
