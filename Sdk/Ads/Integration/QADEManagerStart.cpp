// The facade's start, pause, resume and end.
#include "Sdk/Ads/Integration/QADEManager.h"

#include <string>

#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE {

void QADEManager::InitializeSDKWithQadeContext(int, const std::string& appId, std::shared_ptr<QadeContext>,
                                               const std::string&) {
  appId_ = appId;
}

void QADEManager::Dispose() {
  AdLogger::Info("QADEManager::Dispose()");
  if (disposed_) return;
  OnSDKInitialized.Clear();
  disposed_ = true;
}

}  // namespace Qalvi::QADE
