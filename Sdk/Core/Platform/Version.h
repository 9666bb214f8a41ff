#pragma once
// A version number of two to four dot-separated non-negative components ("13.0", "6.1.2.7"), as the
// class library's version type reads and prints it.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qalvi::Core::Platform {

class Version {
 public:
  Version(std::int32_t major, std::int32_t minor);
  Version(std::int32_t major, std::int32_t minor, std::int32_t build);
  Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision);

  // Blanks around each component are allowed; none for anything else (a component out of range too).
  static std::optional<Version> TryParse(std::string_view text);

  std::int32_t Major() const { return major_; }
  std::int32_t Minor() const { return minor_; }
  // -1 when the version has fewer components.
  std::int32_t Build() const { return build_; }
  std::int32_t Revision() const { return revision_; }

  // The components it was made of, joined by ".".
  std::string ToString() const;

  friend auto operator<=>(const Version&, const Version&) = default;

 private:
  std::int32_t major_;
  std::int32_t minor_;
  std::int32_t build_ = -1;
  std::int32_t revision_ = -1;
};

}  // namespace Qalvi::Core::Platform
