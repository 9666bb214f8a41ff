#include "Sdk/Core/Results/Result.h"

#include <atomic>
#include <mutex>

namespace Qalvi::Core::Util {

namespace {

struct TrackedResults {
  std::mutex lockObj;
  std::vector<Result<>> createdResults;
  std::atomic<bool> trackAll{false};
};

TrackedResults& Tracked() {
  static TrackedResults tracked;
  return tracked;
}

}  // namespace

Result<>::Result(std::shared_ptr<const Util::ErrorInfo<>> error) : isSuccessful_(false), errorInfo_(std::move(error)) {
  auto& anyError = AnyError();
  if (anyError.Count() > 0) anyError.Raise(*this, ResultEventArgs(*this));
}

Result<> Result<>::Error(sys::Object error, std::optional<std::string> message,
                         std::shared_ptr<const Util::ErrorInfo<>> innerError, std::exception_ptr e) {
  return Result(std::make_shared<const Util::ErrorInfo<>>(std::move(error), std::move(message), std::move(innerError),
                                                          std::move(e)));
}

sys::Object Result<>::ErrorValue() const {
  if (!ErrorHandling::Preconditions::False(isSuccessful_)) return {};
  ErrorChecked = true;
  return errorInfo_->Error();
}

std::string Result<>::ToString() const { return isSuccessful_ ? "Success" : "Error: " + errorInfo_->ToString(); }

bool Result<>::TrackAllResults() { return Tracked().trackAll.load(); }
void Result<>::TrackAllResults(bool track) { Tracked().trackAll.store(track); }

std::vector<Result<>> Result<>::DrainTrackedResults() {
  auto& tracked = Tracked();
  std::lock_guard lock(tracked.lockObj);
  return std::exchange(tracked.createdResults, {});
}

Result<>::UncheckedErrorEvent& Result<>::UncheckedError() {
  static UncheckedErrorEvent event;
  return event;
}

Result<>::AnyErrorEvent& Result<>::AnyError() {
  static AnyErrorEvent event;
  return event;
}

}  // namespace Qalvi::Core::Util
