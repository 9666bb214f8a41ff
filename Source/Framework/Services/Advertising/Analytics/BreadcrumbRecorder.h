#pragma once
// Leaves the advertising milestones as breadcrumbs in the crash reporter, so that later crash reports
// carry them. Whether the crash SDK runs is checked once per run: when it was not running at the first
// check, no breadcrumb is left for the rest of the run. Main thread only.

#include <optional>
#include <string_view>

namespace TovelGames::Framework::Services::Advertising {

namespace Testing {
class BreadcrumbRecorderTesting;
}

class BreadcrumbRecorder {
 public:
  BreadcrumbRecorder() = delete;

  // Never throws: a failure goes to the engine's console.
  static void Log(std::string_view message);
  static bool IsBugsnagStarted();

 private:
  friend class Testing::BreadcrumbRecorderTesting;
  static std::optional<bool>& StartedCheck();
};

}  // namespace TovelGames::Framework::Services::Advertising
