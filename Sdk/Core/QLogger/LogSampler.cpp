/*
 * Makes the keep-or-drop decision for sampled records under one lock, which guards both the shared
 * generator and the remembered user's decision.
 */
#include "Sdk/Core/QLogger/LogSampler.h"

#include <chrono>
#include <functional>
#include <string>

namespace Qalvi::Core::QLogger {

namespace {

// Ids of different types with the same text are different users.
std::string IdentityOf(const sys::Object& id) { return id.TypeFullName() + ":" + id.ToString(); }

}  // namespace

LogSampler::LogSampler(double sampleRate, bool sampleByUser) : sampleRate_(sampleRate), sampleByUser_(sampleByUser) {}

bool LogSampler::IsSampled(const sys::Object& userId) {
  std::lock_guard lock(mutex_);
  if (!sampleByUser_) {
    // Seeded once and then kept, so later draws continue one sequence.
    if (!random_) {
      random_ = std::make_unique<sys::Random>(
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    return Draw(*random_);
  }
  if (!userId.IsNull() && (userId_.IsNull() || IdentityOf(userId) != IdentityOf(userId_))) {
    userId_ = userId;
    // Seeding from the id's hash gives a user the same decision again after other users were seen
    // in between.
    sys::Random perUser(std::hash<std::string>{}(IdentityOf(userId)));
    isUserSampled_ = Draw(perUser);
  }
  return isUserSampled_;
}

}  // namespace Qalvi::Core::QLogger
