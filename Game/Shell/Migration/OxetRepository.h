#pragma once
// The read-only registry of the packages built into the application: their names ("owner/package",
// lower case), versions and compiler flags. Made on first use.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Shell/Migration/CompilerFlags.h"

namespace Plovix::Shell {

class OxetRepository {
 public:
  static const OxetRepository& Instance();

  // Names are matched after lower-casing the argument.
  bool IsInstalled(std::string_view name) const;
  std::optional<std::string> GetVersion(std::string_view name) const;
  std::vector<std::string> GetAllPackages() const { return packages_; }
  std::map<std::string, std::string> GetPackageVersionMap() const;
  std::vector<std::shared_ptr<const CompilerFlagBase>> GetAllCompilerFlags() const { return flags_; }
  // Flag names are matched exactly.
  bool IsCompilerFlagExists(std::string_view flag) const { return GetCompilerFlagInfo(flag) != nullptr; }
  std::shared_ptr<const CompilerFlagBase> GetCompilerFlagInfo(std::string_view flag) const;

 private:
  OxetRepository();

  std::vector<std::string> packages_;
  std::vector<std::string> versions_;
  std::vector<std::shared_ptr<const CompilerFlagBase>> flags_;
};

}  // namespace Plovix::Shell
