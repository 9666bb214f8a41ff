#pragma once

#include <cstdint>

namespace sys {

// A task is Running until it ends, once, in one of the three final states.
enum class TaskStatus : std::uint8_t { Running, RanToCompletion, Canceled, Faulted };

// Which final states of the antecedent run a continuation; a continuation that is skipped ends as
// canceled. Continuations always run synchronously (ExecuteSynchronously is accepted and changes
// nothing), unless a synchronisation context is given.
enum class TaskContinuationOptions : std::uint32_t {
  None = 0,
  NotOnRanToCompletion = 0x10000,
  NotOnFaulted = 0x20000,
  NotOnCanceled = 0x40000,
  OnlyOnRanToCompletion = NotOnFaulted | NotOnCanceled,
  OnlyOnFaulted = NotOnRanToCompletion | NotOnCanceled,
  OnlyOnCanceled = NotOnRanToCompletion | NotOnFaulted,
  ExecuteSynchronously = 0x80000,
};

constexpr TaskContinuationOptions operator|(TaskContinuationOptions a, TaskContinuationOptions b) {
  return static_cast<TaskContinuationOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// True when a continuation with `options` runs after an antecedent that ended in `status`.
constexpr bool ContinuationRunsAfter(TaskContinuationOptions options, TaskStatus status) {
  const auto flags = static_cast<std::uint32_t>(options);
  const auto excluded = [flags](TaskContinuationOptions flag) { return (flags & static_cast<std::uint32_t>(flag)) != 0; };
  switch (status) {
    case TaskStatus::RanToCompletion: return !excluded(TaskContinuationOptions::NotOnRanToCompletion);
    case TaskStatus::Faulted: return !excluded(TaskContinuationOptions::NotOnFaulted);
    case TaskStatus::Canceled: return !excluded(TaskContinuationOptions::NotOnCanceled);
    case TaskStatus::Running: return false;
  }
  return false;
}

}  // namespace sys
