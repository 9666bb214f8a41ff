#pragma once
// The screening work behind TIAPService: the Qid through the requirement queue, the proxy's screening
// call, and the kept verdict when the back end cannot answer. The kept verdict counts only while its
// tag under the install's key matches, so an edited one blocks like no verdict at all. Every screening
// answers one of its callbacks: a verdict that cannot be kept (or a kept one that cannot be checked) is
// logged, and only the fallback without a verified kept verdict answers failure.

#include <memory>
#include <optional>
#include <utility>

#include "Source/Framework/Core/Crypto/TokenRecordProtection.h"
#include "Source/Framework/Services/Common/Service/Internal/QApiServiceInternalAbstract.h"
#include "Source/Framework/Services/TIAP/ITIAPService.h"

namespace TovelGames::Framework::Services::PavixProxy {
class TPostIAPScreenResponse;
}

namespace TovelGames::Framework::Services::TIAP {

class TIAPServiceInternal final : public Common::Service::TApiServiceInternalAbstract,
                                  public std::enable_shared_from_this<TIAPServiceInternal> {
 public:
  explicit TIAPServiceInternal(std::shared_ptr<Core::Crypto::TokenRecordProtection> protection)
      : _protection(std::move(protection)) {}

  // The base's links, then the persistence service (TVException 60400004 when missing).
  void Validate() const override;

  void Screen(ITIAPService::OnComplete onComplete, ITIAPService::OnFail onFail);
  sys::Task<std::optional<ScreenData>> ScreenAsync();
  void FlushPersistentData();

 private:
  void OnScreenResponse(const PavixProxy::TPostIAPScreenResponse& response, const ITIAPService::OnComplete& onComplete,
                        const ITIAPService::OnFail& onFail);
  void FallBack(const ITIAPService::OnComplete& onComplete, const ITIAPService::OnFail& onFail);
  void Save(const ScreenData& data);
  std::optional<ScreenData> Stored();
  void ReportStatus(const ScreenData& data);

  std::shared_ptr<Core::Crypto::TokenRecordProtection> _protection;
};

}  // namespace TovelGames::Framework::Services::TIAP
