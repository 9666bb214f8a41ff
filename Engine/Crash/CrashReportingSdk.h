#pragma once
// The crash-reporting vendor's native SDK. Nothing leaves this machine: the stand-in keeps what it is
// asked to send. Started with automatic session tracking it starts its first session at once unless a
// test holds sessions; tests start further sessions, make the start fail, and read the reports,
// breadcrumbs and metadata it holds. Before Start it ignores every call. Main thread only.

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Crash/CrashReportingTypes.h"

namespace stavo {

class CrashReportingSdk {
 public:
  static CrashReportingSdk& Shared();

  // Throws sys::InvalidOperationException when a test scripted the start to fail.
  void Start(CrashReportingConfiguration configuration);
  bool IsStarted() const { return configuration_.has_value(); }
  // The report goes through `onReport`, then the configuration's before-notify callback; it is sent
  // when both answer true.
  void Notify(std::exception_ptr exception, CrashSeverity severity, const std::function<bool(CrashReport&)>& onReport);
  // Keeps the configured number of breadcrumbs, dropping the oldest.
  void LeaveBreadcrumb(std::string name, CrashMetadata metadata, BreadcrumbType type);
  // Goes with every later report.
  void AddMetadata(const std::string& section, const std::string& key, CrashMetadataValue value);
  // The session that stands, or none.
  const std::shared_ptr<CrashSession>& CurrentSession() const { return session_; }

  // Scripting for tests.
  void HoldSessions(bool hold) { holdSessions_ = hold; }
  // Starts a new session as the SDK does on its own (after a pause, say); false before Start or
  // when the session callback refused it.
  bool StartSession();
  void FailStartWith(std::string message) { startFailure_ = std::move(message); }

  // What it was given.
  const std::optional<CrashReportingConfiguration>& Configuration() const { return configuration_; }
  const std::vector<CrashReport>& SentReports() const { return sentReports_; }
  const std::deque<CrashBreadcrumb>& Breadcrumbs() const { return breadcrumbs_; }
  const CrashMetadataSections& Metadata() const { return metadata_; }

  // Back to an SDK that was never started.
  void Reset();

 private:
  CrashReportingSdk() = default;

  std::optional<CrashReportingConfiguration> configuration_;
  std::optional<std::string> startFailure_;
  bool holdSessions_ = false;
  int sessionCount_ = 0;
  std::shared_ptr<CrashSession> session_;
  std::vector<CrashReport> sentReports_;
  std::deque<CrashBreadcrumb> breadcrumbs_;
  CrashMetadataSections metadata_;
};

}  // namespace stavo
