#include "Sdk/Core/Net/ReachabilityNetStatus.h"

#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Net {

using ReachabilityNetStatusLog = QLogger::Log<ReachabilityNetStatus>;

namespace {

const char* ReachabilityName(std::int32_t value) {
  switch (value) {
    case 0: return "NotReachable";
    case 1: return "ReachableViaCarrierDataNetwork";
    case 2: return "ReachableViaLocalAreaNetwork";
    default: return "Unknown";
  }
}

}  // namespace

ReachabilityNetStatus::ReachabilityNetStatus(ReachabilityFunc internetReachabilityFunc,
                                             std::shared_ptr<const NetSettings> settings,
                                             std::shared_ptr<Threading::ThreadDispatcherBase> threadDispatcher)
    : NetStatusCommon(std::move(settings), std::move(threadDispatcher)) {
  if (ErrorHandling::Preconditions::True(static_cast<bool>(internetReachabilityFunc), "internetReachabilityFunc")) {
    internetReachabilityFunc_ = std::move(internetReachabilityFunc);
  }
}

void ReachabilityNetStatus::SetReachability(std::int32_t value) {
  ReachabilityNetStatusLog::Trace("Set reachability: {0}", ReachabilityName(value));
  const std::int32_t previous = reachability_;
  reachability_ = value;
  SetIsOnline(value != 0);
  RaiseReachabilityEvent(previous, value);
}

void ReachabilityNetStatus::RaiseReachabilityEvent(std::int32_t previous, std::int32_t next) {
  if (previous != 0 && next == 0 && lostReachability_.Count() > 0) {
    ReachabilityNetStatusLog::Trace("Firing event=(Lost reachability)");
    lostReachability_.Raise(*this);
  } else if ((previous == 0 || previous == 1) && next == 2 && gainedLocalAreaNet_.Count() > 0) {
    ReachabilityNetStatusLog::Trace("Firing event=(Gained local area net)");
    gainedLocalAreaNet_.Raise(*this);
  } else if ((previous == 0 || previous == 2) && next == 1 && gainedCarrierDataNet_.Count() > 0) {
    ReachabilityNetStatusLog::Trace("Firing event=(Gained carrier data net)");
    gainedCarrierDataNet_.Raise(*this);
  }
}

bool ReachabilityNetStatus::GetLatestOnlineStatus() {
  if (!monitoring_ && internetReachabilityFunc_) SetIsOnline(internetReachabilityFunc_() != 0);
  return IsOnline();
}

void ReachabilityNetStatus::StartPeriodicCheck() {
  if (monitoring_) return;
  monitoring_ = true;
  NetStatusCommon::StartPeriodicCheck();
}

void ReachabilityNetStatus::StopPeriodicCheck() {
  if (!monitoring_) return;
  monitoring_ = false;
  NetStatusCommon::StopPeriodicCheck();
}

sys::Task<> ReachabilityNetStatus::ActiveCheck() {
  if (internetReachabilityFunc_) SetReachability(internetReachabilityFunc_());
  return sys::Task<>::CompletedTask();
}

void ReachabilityNetStatus::Dispose(bool disposing) {
  if (!IsDisposed()) NetStatusCommon::Dispose(disposing);
}

}  // namespace Qalvi::Core::Net
