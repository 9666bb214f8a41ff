/*
 * Tells a subscriber which kind of adapter became initialized; the adapter itself arrives
 * separately as the event's sender.
 */
#pragma once

#include "Source/Framework/Services/CrashReporter/CrashReporterServiceConsts.h"

namespace TovelGames::Framework::Services::CrashReporter {

class CrashReporterAdapterInitializedEventArgs {
 public:
  explicit CrashReporterAdapterInitializedEventArgs(AdapterNames adapterName) : Name(adapterName) {}
  AdapterNames Name;
};

}  // namespace TovelGames::Framework::Services::CrashReporter
