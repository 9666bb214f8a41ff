#pragma once
// Authorization checks of a service client, as logged preconditions: each failure is logged as
// "Precondition Failed! " and its message and answered as a failed PreconditionsResult.

#include <memory>
#include <optional>

#include "Sdk/Core/Preconditions/MultiPreconditions.h"
#include "Sdk/Core/Preconditions/PreconditionsResult.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"
#include "Sdk/Services/Common/Session/Pid.h"
#include "Sdk/Services/Common/Session/Qid.h"

namespace Qalvi::Qdk::Services::Common {

class ServicesPreconditions {
 public:
  using Result = Core::ErrorHandling::PreconditionsResult;
  using ClientPtr = std::shared_ptr<const ServiceClientBase>;

  static Result HasUserAuth(const ClientPtr& serviceClient);
  static Result HasInternalAuth(const ClientPtr& serviceClient);
  static Result HasUserOrInternalAuth(const ClientPtr& serviceClient);
  // With user authorization the id must be absent (the session names the player), with internal
  // authorization present.
  static Result HasUserOrInternalAuth(const ClientPtr& serviceClient, const std::optional<Pid>& playerId);
  static Result HasUserOrInternalAuth(const ClientPtr& serviceClient, const std::optional<Qid>& qid);
};

// The same checks, each recorded in the given multi-precondition.
class ServicesMultiPreconditions {
 public:
  using Result = Core::ErrorHandling::PreconditionsResult;
  using Multi = Core::ErrorHandling::MultiPreconditions;
  using ClientPtr = ServicesPreconditions::ClientPtr;

  static Result HasUserAuth(Multi& multi, const ClientPtr& serviceClient);
  static Result HasInternalAuth(Multi& multi, const ClientPtr& serviceClient);
  static Result HasUserOrInternalAuth(Multi& multi, const ClientPtr& serviceClient);
  static Result HasUserOrInternalAuth(Multi& multi, const ClientPtr& serviceClient, const std::optional<Pid>& playerId);
  static Result HasUserOrInternalAuth(Multi& multi, const ClientPtr& serviceClient, const std::optional<Qid>& qid);
};

}  // namespace Qalvi::Qdk::Services::Common
