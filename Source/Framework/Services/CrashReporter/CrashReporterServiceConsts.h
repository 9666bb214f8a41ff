/*
 * Holds the names under which the crash reporter's settings are looked up in the context, and the
 * adapter kinds to choose from.
 */
#pragma once

#include <string_view>

namespace TovelGames::Framework::Services::CrashReporter {

struct CrashReporterServiceConsts {
  static constexpr std::string_view SdkVersion = "4.0.0";
  static constexpr std::string_view ServiceModuleName = "CrashReporterService";

  // The Adapter setting must hold this enum itself: validation asks for the type, so a plain
  // number is refused.
  enum class AdapterNames { Bugsnag = 0, Firebase = 1, MultiAdapter = 2 };

  struct Context {
    static constexpr std::string_view Name = "ctx/crashreporterservice";
    static constexpr std::string_view KeyAdapter = "Adapter";
    static constexpr std::string_view KeyAdapterOptions = "AdapterOptions";
  };
};

using AdapterNames = CrashReporterServiceConsts::AdapterNames;

}  // namespace TovelGames::Framework::Services::CrashReporter
