#pragma once
// The process's culture, as the start-up forces it. Every number and date text of this system is
// culture-invariant already, so the culture records the choice and changes no formatting.

#include <string>
#include <utility>

namespace sys {

class CultureInfo {
 public:
  static CultureInfo InvariantCulture() { return CultureInfo("", "Invariant Language (Invariant Country)"); }
  // Culture names are not checked against a table: none ships with this system.
  static CultureInfo GetCultureInfo(const std::string& name) { return CultureInfo(name, name); }

  // The process-wide default and current culture of every thread; the invariant one until set.
  static CultureInfo CurrentCulture();
  static void SetCurrentCulture(const CultureInfo& culture);

  const std::string& Name() const { return name_; }
  const std::string& DisplayName() const { return displayName_; }
  std::string ToString() const { return name_; }

 private:
  CultureInfo(std::string name, std::string displayName) : name_(std::move(name)), displayName_(std::move(displayName)) {}

  std::string name_;
  std::string displayName_;
};

}  // namespace sys
