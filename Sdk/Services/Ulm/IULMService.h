#pragma once
// The parent company's experiment service: the player's variants of named experiments, and "view" and
// "result" events of experiments. Every task that completes holds a result; failures are results.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Ids/Snid.h"
#include "Sdk/Services/Common/Session/Qid.h"
#include "Sdk/Services/Ulm/ULMResults.h"

namespace Qalvi::Qdk::Services::ULM {

// None is refused; empty names are skipped.
using ULMExperiments = std::optional<std::vector<std::string>>;
// None is refused; null events are skipped.
using ULMEvents = std::optional<std::vector<std::shared_ptr<const ULMEvent>>>;
// With user authorization the session names the player and a user must be none; with internal
// authorization it must be given.
using ULMUser = std::optional<Common::Qid>;
using ULMText = std::optional<std::string>;

class IULMService {
 public:
  virtual ~IULMService() = default;

  // Production, no game-wide experiments, the settings' app id.
  virtual sys::Task<AssignmentsResult> Assignments(const ULMExperiments& experiments,
                                                   const std::optional<ULMAttributes>& attributes, ULMUser user,
                                                   const ULMText& clientIp) = 0;
  // The settings' app id, no social network, no user id.
  virtual sys::Task<AssignmentsResult> Assignments(const ULMExperiments& experiments,
                                                   const std::optional<ULMAttributes>& attributes, ULMUser user,
                                                   ULMEnvironment environment, bool includeGamewideExperiments,
                                                   const ULMText& clientIp) = 0;
  virtual sys::Task<AssignmentsResult> Assignments(const ULMExperiments& experiments,
                                                   const std::optional<ULMAttributes>& attributes, ULMUser user,
                                                   ULMEnvironment environment, bool includeGamewideExperiments,
                                                   const ULMText& appId, std::optional<Core::Util::Snid> snid,
                                                   const ULMText& userId, const ULMText& clientIp) = 0;
  // Production.
  virtual sys::Task<LogEventsResult> LogEvents(const ULMEvents& events, ULMUser user, const ULMText& clientIp) = 0;
  virtual sys::Task<LogEventsResult> LogEvents(const ULMEvents& events, ULMUser user, ULMEnvironment environment,
                                               const ULMText& clientIp) = 0;
};

// What the container hands out.
class ULMServiceBase : public IULMService {};

}  // namespace Qalvi::Qdk::Services::ULM
