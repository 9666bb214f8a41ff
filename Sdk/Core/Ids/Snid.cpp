/*
 * Keeps a locked, process-wide table from integer to name and builds the ids on top of it. The
 * constructor offers its name to the table but keeps its own, whereas GetOrCreateSnid looks the
 * integer up first and lets the registered name win. The constants at the end fill the table
 * during static initialization.
 */
#include "Sdk/Core/Ids/Snid.h"

#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "Sdk/Core/Preconditions/Preconditions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Core::Util {

namespace {

// Entries are only ever added; the first name for an integer stays.
class SnidNames {
 public:
  // The name that stays registered for `value`: `name` unless another came first.
  std::string Register(std::int32_t value, const std::string& name) {
    std::lock_guard lock(mutex_);
    // try_emplace leaves an existing entry untouched, so the returned name may differ from the one
    // passed in.
    return names_.try_emplace(value, name).first->second;
  }
  std::optional<std::string> Find(std::int32_t value) const {
    std::lock_guard lock(mutex_);
    const auto found = names_.find(value);
    // Returns a copy, so the caller can use the name after the lock is released.
    return found == names_.end() ? std::nullopt : std::optional<std::string>(found->second);
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::int32_t, std::string> names_;
};

SnidNames& Registry() {
  // Built on first use, so it exists before any constant registers, whatever the order of static
  // initialization.
  static SnidNames registry;
  return registry;
}

constexpr std::string_view kInvalidNameMessage = "Null or Empty name argument when trying to create new Snid";

}  // namespace

Snid::Snid(std::int32_t value, std::string name) : value_(value), name_(std::move(name)) {
  Registry().Register(value_, name_);
}

Snid Snid::GetOrCreateSnid(std::int32_t value, std::string name) {
  const std::optional<std::string> registered = Registry().Find(value);
  // GetOrCreateSnid(1, "FB") yields "Facebook", since the constant below has registered 1.
  std::string chosen = registered.value_or(std::move(name));
  if (!ErrorHandling::Preconditions::NotNullOrEmpty(chosen, kInvalidNameMessage)) {
    QLogger::Log<Snid>::Warn(kInvalidNameMessage);
    // For a new integer this placeholder is what gets registered, so a proper name given later for
    // it no longer wins.
    chosen = "InvalidSnidName";
  }
  // Of two first registrations at once, both callers get the name that won.
  if (!registered) chosen = Registry().Register(value, chosen);
  // The constructor registers once more, which changes nothing because the integer is already in
  // the table.
  return Snid(value, std::move(chosen));
}

// In this order: each registers its name.
const Snid Snid::Facebook(1, "Facebook");
const Snid Snid::Twitter(13, "Twitter");
const Snid Snid::Qalvi(18, "Qalvi");
const Snid Snid::Email(19, "Email");
const Snid Snid::GooglePlus(21, "GooglePlus");
const Snid Snid::GoogleGames(39, "GoogleGames");
const Snid Snid::Anonymous(24, "Anonymous");
const Snid Snid::WindowsPhone(33, "WindowsPhone");
const Snid Snid::AppleGameCenter(36, "AppleGameCenter");
const Snid Snid::Steam(37, "Steam");
const Snid Snid::AmazonGameCircle(38, "AmazonGameCircle");
const Snid Snid::EmailLogin(40, "EmailLogin");
// A copy, so it registers nothing itself; it must stay below EmailLogin, which has to be
// initialized first.
const Snid Snid::QalviLogin = Snid::EmailLogin;
const Snid Snid::QisGameAccount(47, "QisGameAccount");
const Snid Snid::QalviTurkey(48, "QalviTurkey");
const Snid Snid::TovelAccount(50, "TovelAccount");
const Snid Snid::QisUserAccount(51, "QisUserAccount");
const Snid Snid::SignInWithApple(54, "SignInWithApple");
const Snid Snid::Line(56, "Line");
const Snid Snid::SignInWithGoogle(65, "SignInWithGoogle");

}  // namespace Qalvi::Core::Util
