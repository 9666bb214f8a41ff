#include "Sdk/Ads/Engine/AdLogger.h"

#include <atomic>
#include <mutex>

#include "Base/LogRedaction.h"
#include "Engine/Core/Console.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

namespace {

// Lines are written from any thread while the main thread may replace the session variables: the level
// is read atomically (the one test of a suppressed line), the name under a lock, and only for a line
// that is written.
std::atomic<AdLogger::LogLevel>& SessionLevel() {
  static std::atomic<AdLogger::LogLevel> level{AdLogger::LogLevel::Info};
  return level;
}

struct SessionName {
  std::mutex mutex;
  std::string name;
};

// Never destroyed: objects destroyed at exit may still write lines.
SessionName& SessionImplementation() {
  static SessionName& implementation = *new SessionName;
  return implementation;
}

// Every line passes the log redaction: a server's configuration or a native answer may carry a
// credential inside its JSON.
std::string PlainLine(std::string_view message) {
  const std::string implementation = AdLogger::Implementation();
  std::string line;
  line.reserve(implementation.size() + message.size() + 3);
  line.append("[").append(implementation).append("] ").append(message);
  return sys::LogRedaction::RedactText(line);
}

}  // namespace

void AdLogger::SetSessionVariables(LogLevel level, InitializationConfiguration::Implementation implementation) {
  SetAdLogLevel(level);
  SetImplementation(NameOf(implementation));
}

AdLogger::LogLevel AdLogger::AdLogLevel() { return SessionLevel().load(std::memory_order_relaxed); }

void AdLogger::SetAdLogLevel(LogLevel level) { SessionLevel().store(level, std::memory_order_relaxed); }

std::string AdLogger::Implementation() {
  SessionName& session = SessionImplementation();
  const std::lock_guard lock(session.mutex);
  return session.name;
}

void AdLogger::SetImplementation(std::string implementation) {
  SessionName& session = SessionImplementation();
  const std::lock_guard lock(session.mutex);
  session.name = std::move(implementation);
}

bool AdLogger::ShouldLogForLevel(LogLevel level) { return level != LogLevel::None && AdLogLevel() >= level; }

void AdLogger::Error(std::string_view message) {
  if (ShouldLogForLevel(LogLevel::Error)) stavo::Console::LogError(PlainLine(message));
}

void AdLogger::Warning(std::string_view message) {
  if (ShouldLogForLevel(LogLevel::Warning)) stavo::Console::LogWarning(PlainLine(message));
}

void AdLogger::Info(std::string_view message) {
  if (ShouldLogForLevel(LogLevel::Info)) stavo::Console::Log(PlainLine(message));
}

void AdLogger::Trace(std::string_view message) {
  if (ShouldLogForLevel(LogLevel::Trace)) stavo::Console::Log(PlainLine(message));
}

void AdLogger::WriteCallLine(std::string_view className, std::string_view methodName,
                             const std::vector<sys::Object>& arguments) {
  std::string line = "implementation=" + Implementation();
  line.append(" class=").append(className).append(" method=").append(methodName).append(" params=[");
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    if (index > 0) line.push_back(',');
    line.append(Core::JsonUtil::PlainJson::Serialize(arguments[index], false));
  }
  line.push_back(']');
  stavo::Console::Log(sys::LogRedaction::RedactText(line));
}

}  // namespace Qalvi::QADE
