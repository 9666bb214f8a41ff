/*
 * Answers which authorization a service client carries and whether an optional id fits it, without
 * keeping any state. Each single check builds its own result. The overloads that take an id first
 * run the check without one, and look at the id only once that has passed. The multi-precondition
 * class has no rules of its own: it runs the matching single check and hands the result to the
 * caller's collection, so a rule changed in the first class changes for both.
 */
#include "Sdk/Services/Common/Utils/ServicesPreconditions.h"

#include "Sdk/Core/Preconditions/Preconditions.h"

namespace Qalvi::Qdk::Services::Common {

namespace {

using Core::ErrorHandling::MultiPreconditions;
using Core::ErrorHandling::Preconditions;

// With user authorization the id must be absent, with internal authorization present.
template <class Id>
ServicesPreconditions::Result CheckIdForAuth(const ServicesPreconditions::ClientPtr& serviceClient,
                                             const std::optional<Id>& id) {
  // Must stay first: it also proves the client is not null, which the dereference below relies on.
  // A failure is returned as it is, so the id is then not looked at and the caller gets the
  // authorization failure alone.
  if (const auto auth = ServicesPreconditions::HasUserOrInternalAuth(serviceClient); !auth) return auth;
  // User authorization is asked first, so a client that carries both kinds is held to the user
  // rule and an id given with it fails. The last line is reached with internal authorization
  // alone.
  if (serviceClient->HasUserAuth()) return Preconditions::NullStruct(id);
  return Preconditions::NotNullStruct(id);
}

}  // namespace

ServicesPreconditions::Result ServicesPreconditions::HasUserAuth(const ClientPtr& serviceClient) {
  // The && keeps a null client from being dereferenced; it fails with this same message, so the
  // text does not tell a null client from one without user authorization.
  return Preconditions::True(serviceClient && serviceClient->HasUserAuth(), "serviceClient has user auth.");
}

ServicesPreconditions::Result ServicesPreconditions::HasInternalAuth(const ClientPtr& serviceClient) {
  return Preconditions::True(serviceClient && serviceClient->HasInternalAuth(), "serviceClient has internal auth.");
}

ServicesPreconditions::Result ServicesPreconditions::HasUserOrInternalAuth(const ClientPtr& serviceClient) {
  MultiPreconditions checks;
  // The second check is nested because it dereferences the client: a null client records the null
  // failure alone, and a client without either authorization records the other.
  if (checks.NotNull(serviceClient, "serviceClient")) {
    checks.True(serviceClient->HasUserAuth() || serviceClient->HasInternalAuth(),
                "serviceClient has user or internal auth.");
  }
  return checks.AsPreconditionsResult();
}

ServicesPreconditions::Result ServicesPreconditions::HasUserOrInternalAuth(const ClientPtr& serviceClient,
                                                                           const std::optional<Pid>& playerId) {
  return CheckIdForAuth(serviceClient, playerId);
}

ServicesPreconditions::Result ServicesPreconditions::HasUserOrInternalAuth(const ClientPtr& serviceClient,
                                                                           const std::optional<Qid>& qid) {
  return CheckIdForAuth(serviceClient, qid);
}

ServicesMultiPreconditions::Result ServicesMultiPreconditions::HasUserAuth(Multi& multi,
                                                                           const ClientPtr& serviceClient) {
  return multi.CheckForFailure(ServicesPreconditions::HasUserAuth(serviceClient));
}

ServicesMultiPreconditions::Result ServicesMultiPreconditions::HasInternalAuth(Multi& multi,
                                                                               const ClientPtr& serviceClient) {
  return multi.CheckForFailure(ServicesPreconditions::HasInternalAuth(serviceClient));
}

ServicesMultiPreconditions::Result ServicesMultiPreconditions::HasUserOrInternalAuth(Multi& multi,
                                                                                     const ClientPtr& serviceClient) {
  return multi.CheckForFailure(ServicesPreconditions::HasUserOrInternalAuth(serviceClient));
}

ServicesMultiPreconditions::Result ServicesMultiPreconditions::HasUserOrInternalAuth(
    Multi& multi, const ClientPtr& serviceClient, const std::optional<Pid>& playerId) {
  return multi.CheckForFailure(ServicesPreconditions::HasUserOrInternalAuth(serviceClient, playerId));
}

ServicesMultiPreconditions::Result ServicesMultiPreconditions::HasUserOrInternalAuth(Multi& multi,
                                                                                     const ClientPtr& serviceClient,
                                                                                     const std::optional<Qid>& qid) {
  return multi.CheckForFailure(ServicesPreconditions::HasUserOrInternalAuth(serviceClient, qid));
}

}  // namespace Qalvi::Qdk::Services::Common
