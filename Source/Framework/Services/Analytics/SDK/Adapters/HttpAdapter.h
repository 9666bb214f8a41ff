#pragma once
// The legacy upload: each event one POST through the engine's older download facility, stepped as a
// routine on the SDK's scene adapter. Destroying the adapter's object ends the uploads without
// callbacks.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Network/WebRequestHandlers.h"
#include "Engine/Scene/Ref.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/IHttpAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/ISceneAdapter.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Adapters {

class HttpAdapter final : public IHttpAdapter {
 public:
  // Longest time a whole upload may take, so that every upload ends in one answer.
  static constexpr int RequestTimeoutSeconds = 60;

  // The scene adapter is a component the engine owns; the handle tells when it is gone.
  explicit HttpAdapter(stavo::Ref<ISceneAdapter> sceneAdapter, int timeoutSeconds = RequestTimeoutSeconds);

  void SendEvent(const TAConfig& config, const Event& anEvent, Callback onSuccess, Callback onFailure,
                 std::int64_t uid) override;
  void SendAttribution(const TAConfig& config, const Event& attributionEvent, Callback onSuccess, Callback onFailure,
                       std::int64_t uid) override;

  // The status of a finished request from its "STATUS" header ("HTTP/1.1 404 Not Found" gives 404);
  // 0 without headers or when the line does not match.
  static int GetStatusCode(const stavo::WebHeaders& responseHeaders);

 private:
  stavo::Ref<ISceneAdapter> sceneAdapter_;
  int timeoutSeconds_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Adapters
