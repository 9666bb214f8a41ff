#pragma once
// A read-only description of a culture: its name ("fr-FR", "fr", or "" for the invariant culture),
// its language and its names. The descriptions come from the fixed table of CultureUtil; nothing here
// reads the C++ locale.

#include <string>
#include <string_view>

#include "Base/Exception.h"

namespace Qalvi::Core::Util {

class CultureInfo {
 public:
  CultureInfo(std::string_view name, std::string_view englishName, std::string_view nativeName)
      : name_(name), englishName_(englishName), nativeName_(nativeName) {}

  const std::string& Name() const { return name_; }
  // The language part of the name ("fr" for "fr-FR"); "iv" for the invariant culture.
  std::string TwoLetterISOLanguageName() const;
  const std::string& EnglishName() const { return englishName_; }
  const std::string& NativeName() const { return nativeName_; }
  // A language without a region.
  bool IsNeutralCulture() const { return !name_.empty() && name_.find('-') == std::string::npos; }

  bool operator==(const CultureInfo& other) const { return name_ == other.name_; }

 private:
  std::string name_;
  std::string englishName_;
  std::string nativeName_;
};

class CultureNotFoundException : public sys::ArgumentException {
 public:
  using ArgumentException::ArgumentException;
  std::string TypeFullName() const override { return "System.Globalization.CultureNotFoundException"; }
};

}  // namespace Qalvi::Core::Util
