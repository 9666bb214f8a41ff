/*
 * Publishes the app id and the run mode through one chain of builder calls.
 */
#include "Source/Framework/Core/App/CoreAppContextInitializer.h"

#include "Source/Framework/Core/App/CoreAppConsts.h"
#include "Source/Framework/Core/Context/ContextBuilder.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"

namespace TovelGames::Framework::Core::App {

void CoreAppContextInitializer::Run(const TVAppConfig& config) {
  // The app id is written twice, as "appid" in the common context and as "tvappid" in the core
  // app's own, so both must change together.
  ContextBuilder::Create()
      .BeginContext("ctx/common")
      .PutData("appid", config.TVAppId())
      .EndContext()
      .BeginContext(CoreAppConsts::Context::Name)
      .PutData(CoreAppConsts::Context::KeyTVAppId, config.TVAppId())
      .PutData(CoreAppConsts::Context::KeyAppRunMode, Infra::ApplicationInfo::RunMode());
}

}  // namespace TovelGames::Framework::Core::App
