/*
 * Builds version numbers from integers or text and prints them back. Each longer constructor
 * delegates to the shorter one and then checks its own component, while parsing splits at the dots
 * and picks the constructor by the number of parts. A missing build or revision is held as -1,
 * which printing leaves out.
 */
#include "Sdk/Core/Platform/Version.h"

#include <vector>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Sdk/Core/Conversion/StringUtil.h"

namespace Qalvi::Core::Platform {
namespace {

void RequireNotNegative(std::int32_t component) {
  if (component < 0)
    throw sys::ArgumentOutOfRangeException("Version's parameters must be greater than or equal to zero.");
}

// A component is digits with blanks around and an optional plus sign, as the class library reads it.
std::optional<std::int32_t> Component(std::string_view text) {
  std::int32_t value = 0;
  if (!Util::StringUtil::TryParseInvariant(text, value) || value < 0) return std::nullopt;
  return value;
}

}  // namespace

Version::Version(std::int32_t major, std::int32_t minor) : major_(major), minor_(minor) {
  RequireNotNegative(major);
  RequireNotNegative(minor);
}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build) : Version(major, minor) {
  // Checked before storing, as -1 is the mark of an absent build and must not come in as a value.
  RequireNotNegative(build);
  build_ = build;
}

Version::Version(std::int32_t major, std::int32_t minor, std::int32_t build, std::int32_t revision)
    : Version(major, minor, build) {
  RequireNotNegative(revision);
  revision_ = revision;
}

// "13.0" has its dot at 2, so "13" is read first and "0" from position 3. After a trailing dot the
// start equals the length, which substr accepts, giving an empty part. Component has already
// refused negatives, so the constructors below can't throw.
std::optional<Version> Version::TryParse(std::string_view text) {
  std::vector<std::int32_t> components;
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    const auto component = Component(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (!component) return std::nullopt;
    components.push_back(*component);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  switch (components.size()) {
    case 2:
      return Version(components[0], components[1]);
    case 3:
      return Version(components[0], components[1], components[2]);
    case 4:
      return Version(components[0], components[1], components[2], components[3]);
    // A single number such as "13", or more than four parts, is no version.
    default:
      return std::nullopt;
  }
}

std::string Version::ToString() const {
  std::string text = sys::ToInvariantString(major_) + "." + sys::ToInvariantString(minor_);
  if (build_ >= 0) text += "." + sys::ToInvariantString(build_);
  if (revision_ >= 0) text += "." + sys::ToInvariantString(revision_);
  return text;
}

}  // namespace Qalvi::Core::Platform
