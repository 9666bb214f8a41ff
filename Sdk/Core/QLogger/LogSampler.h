#pragma once
// Decides whether to keep a sampled record: at random with the given rate, or once per user id, so that
// one user's records are either all kept or all dropped.

#include <memory>
#include <mutex>

#include "Base/Object.h"
#include "Base/Random.h"

namespace Qalvi::Core::QLogger {

class LogSampler {
 public:
  // `sampleRate` in [0, 1]: the share of draws that are kept.
  LogSampler(double sampleRate, bool sampleByUser);

  // By user: the decision drawn for the latest user id given (false before the first one); a new id draws
  // again. Otherwise a fresh draw each time. None as the id keeps the last decision.
  bool IsSampled(const sys::Object& userId);

 private:
  bool Draw(sys::Random& generator) const { return generator.NextDouble() <= sampleRate_; }

  const double sampleRate_;
  const bool sampleByUser_;
  std::mutex mutex_;
  std::unique_ptr<sys::Random> random_;
  bool isUserSampled_ = false;
  sys::Object userId_;
};

}  // namespace Qalvi::Core::QLogger
