#pragma once
// What the crash-reporting SDK takes and keeps: its start configuration, the sessions it tracks, the
// reports it sends and the breadcrumbs it leaves.

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Engine/Core/Console.h"

namespace stavo {

enum class CrashSeverity { Error = 0, Warning = 1, Info = 2 };

enum class BreadcrumbType { Navigation = 0, Request = 1, Process = 2, Log = 3, User = 4, State = 5, Error = 6, Manual = 7 };

using CrashMetadata = std::map<std::string, std::string>;
// A metadata entry holds a text or a map of texts.
using CrashMetadataValue = std::variant<std::string, CrashMetadata>;
// Section → key → value.
using CrashMetadataSections = std::map<std::string, std::map<std::string, CrashMetadataValue>>;

struct CrashUser {
  std::optional<std::string> id;
  std::optional<std::string> email;
  std::optional<std::string> name;
};

class CrashSession {
 public:
  explicit CrashSession(int number) : number_(number) {}

  void SetUser(std::optional<std::string> id, std::optional<std::string> email, std::optional<std::string> name) {
    user_ = {std::move(id), std::move(email), std::move(name)};
  }
  const CrashUser& User() const { return user_; }
  // 1 for the first session since the SDK started.
  int Number() const { return number_; }

 private:
  int number_;
  CrashUser user_;
};

struct CrashBreadcrumb {
  std::string name;
  CrashMetadata metadata;
  BreadcrumbType type;
};

class CrashReport {
 public:
  CrashReport(std::exception_ptr exception, CrashSeverity severity, CrashMetadataSections metadata, CrashUser user)
      : exception_(std::move(exception)), severity_(severity), metadata_(std::move(metadata)), user_(std::move(user)) {}

  void SetContext(std::string context) { context_ = std::move(context); }
  void AddMetadata(const std::string& section, const std::string& key, CrashMetadataValue value) {
    metadata_[section][key] = std::move(value);
  }

  const std::exception_ptr& Exception() const { return exception_; }
  CrashSeverity Severity() const { return severity_; }
  const std::optional<std::string>& Context() const { return context_; }
  const CrashMetadataSections& Metadata() const { return metadata_; }
  const CrashUser& User() const { return user_; }

 private:
  std::exception_ptr exception_;
  CrashSeverity severity_;
  std::optional<std::string> context_;
  CrashMetadataSections metadata_;
  CrashUser user_;
};

struct CrashErrorTypes {
  bool anrs = true;
  bool crashes = true;
  bool appHangs = true;
  bool thermalKills = true;
  bool engineLogMessages = true;
  bool ooms = true;
};

struct CrashReportingConfiguration {
  std::string apiKey;
  bool autoDetectErrors = true;
  CrashErrorTypes enabledErrorTypes;
  bool autoTrackSessions = true;
  std::chrono::seconds uniqueLogsTimePeriod{5};
  LogType notifyLogLevel = LogType::Exception;
  std::string releaseStage;
  int maximumBreadcrumbs = 50;
  std::string scriptingBackend;
  std::string runtimeVersion;
  std::string apiCompatibilityLevel;
  // Runs before each report is sent; false drops the report.
  std::function<bool(CrashReport&)> onBeforeNotify;
  // Runs when a session starts; false drops the session.
  std::function<bool(const std::shared_ptr<CrashSession>&)> onSessionStart;
};

}  // namespace stavo
