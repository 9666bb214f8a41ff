#pragma once
// The one logger of the ad decision engine: every class of the engine, its native bridge and its
// engine-side implementation writes through it. Lines are filtered by a process-wide session level and
// go to the engine's console; the logger keeps no file or buffer of its own.
//
// Plain lines read "[" + implementation + "] " + message. Call lines read
// "implementation=… class=… method=… params=[…]" with each argument written as JSON; the arguments are
// turned into text only when the session level lets Trace lines through, so a suppressed call line
// costs one comparison and no allocation. A call line's arguments have no names for the log redaction
// to match, so the caller marks a secret one (AdLogger::Secret): it shows as "[Redacted]".
//
// Any thread may log. The session variables are set on the main thread when the facade starts a
// runner; until then the level is Info and the implementation name is empty.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/LogRedaction.h"
#include "Base/Object.h"
#include "Base/TextForm.h"
#include "Sdk/Core/Reflection/EnumUtils.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

namespace detail {

// A call-line argument that is never written; see AdLogger::Secret.
struct SecretArgument {};

// A call line's argument as the JSON writer takes it: none as null, lists as arrays. Declared first,
// so that each form finds the others for nested values.
template <class T>
sys::Object LogArgument(const T& value);
template <class T>
sys::Object LogArgument(const std::optional<T>& value);
template <class T>
sys::Object LogArgument(const std::vector<T>& values);
inline sys::Object LogArgument(const SecretArgument& /*secret*/) {
  return sys::Object(std::string(sys::LogRedaction::RedactedText));
}

template <class T>
sys::Object LogArgument(const T& value) {
  return sys::Object(value);
}
template <class T>
sys::Object LogArgument(const std::optional<T>& value) {
  return value ? LogArgument(*value) : sys::Object();
}
template <class T>
sys::Object LogArgument(const std::vector<T>& values) {
  auto list = std::make_shared<Core::Util::LooseList>();
  list->reserve(values.size());
  for (const T& value : values) list->push_back(LogArgument(value));
  return sys::Object(std::move(list));
}

}  // namespace detail

class AdLogger {
 public:
  enum class LogLevel : std::int32_t { None = 0, Error = 1, Warning = 2, Info = 3, Trace = 4 };

  AdLogger() = delete;

  // Sets the level and the implementation's name ("Native" or "StavoQade").
  static void SetSessionVariables(LogLevel level, InitializationConfiguration::Implementation implementation);

  static LogLevel AdLogLevel();
  static void SetAdLogLevel(LogLevel level);
  static std::string Implementation();
  static void SetImplementation(std::string implementation);

  // True when the level is not None and the session level is at least the level.
  static bool ShouldLogForLevel(LogLevel level);

  static void Error(std::string_view message);
  static void Warning(std::string_view message);
  static void Info(std::string_view message);
  static void Trace(std::string_view message);

  // Marks a call line's argument as secret (a signature, a token): the line shows "[Redacted]" in its
  // place, and the value never reaches the logger.
  template <class T>
  static detail::SecretArgument Secret(const T& /*value*/) {
    return {};
  }

  // A call line; the arguments are converted to objects and written only when Trace lines are let through.
  template <class... Arguments>
  static void Trace(std::string_view className, std::string_view methodName, const Arguments&... arguments) {
    if (!ShouldLogForLevel(LogLevel::Trace)) return;
    WriteCallLine(className, methodName, {detail::LogArgument(arguments)...});
  }

 private:
  static void WriteCallLine(std::string_view className, std::string_view methodName,
                            const std::vector<sys::Object>& arguments);
};

}  // namespace Qalvi::QADE

// The level names, which the init configuration's "logLevel" gives in any case.
template <>
struct sys::EnumNames<Qalvi::QADE::AdLogger::LogLevel> {
  static constexpr bool defined = true;
  static constexpr std::string_view Name(Qalvi::QADE::AdLogger::LogLevel level) {
    using Level = Qalvi::QADE::AdLogger::LogLevel;
    switch (level) {
      case Level::None:
        return "None";
      case Level::Error:
        return "Error";
      case Level::Warning:
        return "Warning";
      case Level::Info:
        return "Info";
      case Level::Trace:
        return "Trace";
    }
    return {};
  }
};

template <>
struct Qalvi::Core::Util::EnumValues<Qalvi::QADE::AdLogger::LogLevel> {
  using Level = Qalvi::QADE::AdLogger::LogLevel;
  static constexpr std::array Values{Level::None, Level::Error, Level::Warning, Level::Info, Level::Trace};
};
