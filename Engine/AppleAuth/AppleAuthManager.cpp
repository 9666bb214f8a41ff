#include "Engine/AppleAuth/AppleAuthManager.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "Engine/AppleAuth/AppleAuthStandIn.h"

namespace stavo::AppleAuth {

AppleAuthManager::AppleAuthManager(std::shared_ptr<PayloadDeserializer> payloadDeserializer)
    : deserializer_(std::move(payloadDeserializer)) {}

bool AppleAuthManager::IsCurrentPlatformSupported() { return AppleAuthStandIn::Instance().IsPlatformSupported(); }

// Numbers start at 1 and rise, so this manager does not reuse one while an older request is open.
std::int64_t AppleAuthManager::Open(Pending pending) {
  const std::int64_t requestId = nextRequestId_++;
  pending_.emplace(requestId, std::move(pending));
  return requestId;
}

void AppleAuthManager::QuickLogin(const QuickLoginArgs& args, CredentialCallback success, ErrorCallback error) {
  AppleAuthStandIn::Instance().QuickLogin(Open({std::move(success), nullptr, std::move(error)}), args.nonce, args.state);
}

void AppleAuthManager::LoginWithAppleId(const LoginArgs& args, CredentialCallback success, ErrorCallback error) {
  AppleAuthStandIn::Instance().LoginWithAppleId(Open({std::move(success), nullptr, std::move(error)}), args.options,
                                                args.nonce, args.state);
}

void AppleAuthManager::GetCredentialState(const std::string& userId, StateCallback success, ErrorCallback error) {
  AppleAuthStandIn::Instance().GetCredentialState(Open({nullptr, std::move(success), std::move(error)}), userId);
}

void AppleAuthManager::Update() {
  // The queue is emptied before any callback runs, so a request started inside a callback is
  // answered in the next Update.
  for (const auto& message : AppleAuthStandIn::Instance().TakeMessages()) {
    if (message.credentialsRevoked) {
      // A revocation belongs to no request, so its text goes to the callback without passing
      // through the deserializer.
      if (revoked_) revoked_(message.payload);
      continue;
    }
    const NativeAnswer answer = deserializer_->Read(message.payload);
    const auto found = pending_.find(answer.requestId);
    if (found == pending_.end()) continue;
    // Taken out of the map before the call, so a callback may open new requests and cannot run a
    // second time for this one.
    const Pending pending = std::move(found->second);
    pending_.erase(found);
    std::visit(
        [&pending](const auto& result) {
          using Result = std::decay_t<decltype(result)>;
          if constexpr (std::is_same_v<Result, Credential>) {
            if (pending.credential) pending.credential(result);
          } else if constexpr (std::is_same_v<Result, CredentialState>) {
            if (pending.state) pending.state(result);
          } else if (pending.error) {
            pending.error(result);
          }
        },
        answer.result);
  }
}

}  // namespace stavo::AppleAuth
