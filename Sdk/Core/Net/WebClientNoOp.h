#pragma once
// A client whose every request fails with NoInternet at once; the hook and the hold flag are stored only.

#include "Sdk/Core/Net/WebClientBase.h"

namespace Qalvi::Core::Net {

class WebClientNoOp final : public WebClientBase {
 public:
  static constexpr std::string_view FailureMessage = "WebClientNoOp always returning WebError.NoInternet";

  RewriteHookFunc RewriteHook() const override { return rewriteHook_; }
  void SetRewriteHook(RewriteHookFunc hook) override { rewriteHook_ = std::move(hook); }
  bool HoldCompletion() const override { return holdCompletion_; }
  void SetHoldCompletion(bool hold) override { holdCompletion_ = hold; }
  std::shared_ptr<WebRequestBase> CreateRequest(const std::string& url,
                                                const std::optional<StringMap>& parameters) override;
  std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::string& url,
                                                std::optional<ByteArray> payload) override;

 private:
  RewriteHookFunc rewriteHook_;
  bool holdCompletion_ = false;
};

}  // namespace Qalvi::Core::Net
