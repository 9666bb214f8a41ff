#include "Source/Framework/Services/Brisquel/BrisquelUtil.h"

#include <utility>

#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Attachment/SceneAttachment.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

stavo::Routine WaitThenRun(float waitSeconds, std::function<void()> beforeAction, std::function<void()> action) {
  co_yield stavo::WaitForSeconds{waitSeconds};
  if (beforeAction) beforeAction();
  if (action) action();
}

}  // namespace

void BrisquelUtil::DelayedActionWithRegularWait(float waitSeconds, std::function<void()> action,
                                                std::function<void()> beforeAction) {
  Core::SceneAttachment::AttachCoroutine(WaitThenRun(waitSeconds, std::move(beforeAction), std::move(action)));
}

}  // namespace TovelGames::Framework::Services::Brisquel
