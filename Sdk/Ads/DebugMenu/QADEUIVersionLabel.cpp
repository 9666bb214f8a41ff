#include "Sdk/Ads/DebugMenu/QADEUIVersionLabel.h"

#include <string>

#include "Base/Format.h"
#include "Engine/Core/ApplicationInfo.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ClientParameters.h"

namespace Qalvi::QADE::DebugMenu {

void QADEUIVersionLabel::Start() {
  const std::string text = sys::Format("QADE {0} Built with Stavo {1}",
                                       ClientParameters::Instance().SdkVersion.value_or(""),
                                       std::string(stavo::kEngineVersion));
  AdLogger::Info(text);
  if (auto label = GetSceneObject().GetComponent<stavo::TextLabel>()) label->SetText(text);
}

}  // namespace Qalvi::QADE::DebugMenu
