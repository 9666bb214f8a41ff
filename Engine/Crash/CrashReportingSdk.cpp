/*
 * Keeps crash reports, breadcrumbs, metadata and the current session in one shared object. A
 * stored configuration is what marks it as started, and the other recording calls return early
 * without one. Metadata and the session's user are gathered over time and copied into each report
 * when it is made.
 */
#include "Engine/Crash/CrashReportingSdk.h"

#include <algorithm>

#include "Base/Exception.h"

namespace stavo {

CrashReportingSdk& CrashReportingSdk::Shared() {
  static CrashReportingSdk sdk;
  return sdk;
}

void CrashReportingSdk::Start(CrashReportingConfiguration configuration) {
  // The scripted failure is not used up: each start throws until Reset clears it.
  if (startFailure_) throw sys::InvalidOperationException(*startFailure_);
  configuration_ = std::move(configuration);
  // The configuration must be stored first, because StartSession refuses to run before the start.
  if (configuration_->autoTrackSessions && !holdSessions_) StartSession();
}

void CrashReportingSdk::Notify(std::exception_ptr exception, CrashSeverity severity,
                               const std::function<bool(CrashReport&)>& onReport) {
  if (!IsStarted()) return;
  // The report takes copies, so later metadata or user changes do not reach it, and what the
  // callbacks add stays in this report.
  CrashReport report(std::move(exception), severity, metadata_, session_ ? session_->User() : CrashUser{});
  if (onReport && !onReport(report)) return;
  if (configuration_->onBeforeNotify && !configuration_->onBeforeNotify(report)) return;
  sentReports_.push_back(std::move(report));
}

void CrashReportingSdk::LeaveBreadcrumb(std::string name, CrashMetadata metadata, BreadcrumbType type) {
  if (!IsStarted()) return;
  breadcrumbs_.push_back({std::move(name), std::move(metadata), type});
  // A negative maximum counts as zero, which drops even the breadcrumb just added.
  const auto limit = static_cast<std::size_t>(std::max(configuration_->maximumBreadcrumbs, 0));
  while (breadcrumbs_.size() > limit) breadcrumbs_.pop_front();
}

void CrashReportingSdk::AddMetadata(const std::string& section, const std::string& key, CrashMetadataValue value) {
  if (!IsStarted()) return;
  metadata_[section][key] = std::move(value);
}

bool CrashReportingSdk::StartSession() {
  if (!IsStarted()) return false;
  auto session = std::make_shared<CrashSession>(++sessionCount_);
  // A refused session leaves the previous one standing but has used up its number: after a refused
  // 1, the next is 2.
  if (configuration_->onSessionStart && !configuration_->onSessionStart(session)) return false;
  session_ = std::move(session);
  return true;
}

void CrashReportingSdk::Reset() {
  configuration_.reset();
  startFailure_.reset();
  holdSessions_ = false;
  sessionCount_ = 0;
  session_.reset();
  sentReports_.clear();
  breadcrumbs_.clear();
  metadata_.clear();
}

}  // namespace stavo
