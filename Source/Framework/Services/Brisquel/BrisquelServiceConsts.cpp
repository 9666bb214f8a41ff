/*
 * Supplies the client's settings from the application context, along with the built-in report
 * reasons, retry waits and error texts. The settings go through one template that looks them up
 * anew on each call, so a changed context value shows the next time it is asked for. An absent
 * setting yields its default, while one of the wrong type throws.
 */
#include "Source/Framework/Services/Brisquel/BrisquelServiceConsts.h"

#include <optional>

#include "Base/Exception.h"
#include "Source/Framework/Core/Context/Context.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

using Keys = BrisquelServiceConsts::Context;

// T comes from the fallback, so the type of the default decides the type the stored value must
// have.
template <class T>
T Setting(std::string_view key, T fallback) {
  const Core::Context& context = Core::Context::GetInstance();
  // Only absence leads to the fallback. A value that is present but cannot be read as T must not
  // pass for the default, so it throws below.
  if (!context.ContainsData(Keys::Name, key)) return fallback;
  T value{};
  std::optional<std::string> error;
  if (!context.TryGet(Keys::Name, key, value, error)) throw sys::InvalidCastException(error.value_or(""));
  return value;
}

}  // namespace

std::int64_t BrisquelServiceConsts::Config::UserHttpTimeOutLimitSecond() {
  return Setting(Keys::KeyUserHttpTimeOutLimitSeconds, Keys::DefaultUserHttpTimeOutLimitSeconds);
}

std::int64_t BrisquelServiceConsts::Config::UserReportTimeLimitSeconds() {
  return Setting(Keys::KeyUserReportTimeLimitSeconds, Keys::DefaultUserReportTimeLimitSeconds);
}

std::int64_t BrisquelServiceConsts::Config::GroupReportTimeLimitSeconds() {
  return Setting(Keys::KeyGroupReportTimeLimitSeconds, Keys::DefaultGroupReportTimeLimitSeconds);
}

std::int64_t BrisquelServiceConsts::Config::MessageReportTimeLimitSeconds() {
  return Setting(Keys::KeyMessageReportTimeLimitSeconds, Keys::DefaultMessageReportTimeLimitSeconds);
}

std::vector<ReportReason> BrisquelServiceConsts::Config::UserReportReasons() {
  // The three kinds of report share these default reasons, but each has its own key, so setting
  // one leaves the others unchanged.
  return Setting(Keys::KeyUserReportReasons, DefaultReportReasons());
}

std::vector<ReportReason> BrisquelServiceConsts::Config::GroupReportReasons() {
  return Setting(Keys::KeyGroupReportReasons, DefaultReportReasons());
}

std::vector<ReportReason> BrisquelServiceConsts::Config::MessageReportReasons() {
  return Setting(Keys::KeyMessageReportReasons, DefaultReportReasons());
}

std::vector<ReportReason> BrisquelServiceConsts::DefaultReportReasons() {
  return {{"inappropriate_name", "Inappropriate or rude name", ""}, {"other", "Other", ""}};
}

// GetCoolDownDurationSeconds repeats the last entry for further failures and needs at least one.
std::vector<std::int64_t> BrisquelServiceConsts::DefaultTryCooldownValuesSeconds() { return {60, 300, 600}; }

const Core::ErrorMap& BrisquelServiceConsts::BrisquelErrorMessageMap() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Core::ErrorMap map{
      {Error::BrisquelReportIsNotSubmitted, "Couldn't submit the report: \"{0}\""},
      {Error::BrisquelUserStateIsNotFetched, "User state couldn't be fetched, using state : \"{0}\""},
      {Error::BrisquelUserIsNotInformed, "Server is not set as informed about the incident : \"{0}\""},
  };
  return map;
}

std::map<Core::Infra::Environment, std::string> BrisquelServiceConsts::Api::UrlMappings() {
  using Core::Infra::Environment;
  std::map<Environment, std::string> mappings;
  // One sandbox host serves three environments. An absent or empty host adds no entry: with only
  // the sandbox set, the map holds Development, Test and Staging but not Production, and the
  // adapter throws when it is used in an environment without a base URL.
  if (const std::string sandbox = Setting(Keys::KeySandboxBaseUrl, std::string()); !sandbox.empty()) {
    for (const Environment environment : {Environment::Development, Environment::Test, Environment::Staging}) {
      mappings[environment] = sandbox;
    }
  }
  if (const std::string production = Setting(Keys::KeyProductionBaseUrl, std::string()); !production.empty()) {
    mappings[Environment::Production] = production;
  }
  return mappings;
}

}  // namespace TovelGames::Framework::Services::Brisquel
