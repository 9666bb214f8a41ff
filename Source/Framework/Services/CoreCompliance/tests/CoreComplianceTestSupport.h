#pragma once
// What the core compliance tests share: the engine, a clean service container and settings store, the
// Java classes behind the device identifiers scripted per test, and the log lines of the classes
// under test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Object.h"
#include "Engine/Core/Console.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaInstance.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CoreCompliance/CoreComplianceContext.h"
#include "Source/Framework/Services/CoreCompliance/PersonalData/AndroidIdentifierCalls.h"

namespace TovelGames::Framework::Services::CoreCompliance::Testing {

namespace Calls = AndroidIdentifierCalls;

// The app-set identifier plug-in as a test drives it.
struct AppSetIdPluginScript {
  bool loaded = false;
  bool failed = false;
  std::int32_t scope = 0;
  std::optional<std::string> id = "app-set-id";
  int preLoads = 0;
};

class CoreComplianceTest : public stavo::testing::EngineTest {
 protected:
  CoreComplianceTest() {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }
  ~CoreComplianceTest() override {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EXPECT_EQ(stavo::JavaRegistry::Shared().LiveReferences(), 0) << "every Java reference is released";
    stavo::JavaRegistry::Shared().Reset();
  }

  static void PutSetting(std::string_view key, sys::Object value) {
    auto& context = Core::Context::GetInstance();
    context.CreateContext(TRVNCoreComplianceServiceConts::Context::Name);
    context.PutData(TRVNCoreComplianceServiceConts::Context::Name, key, std::move(value), true);
  }
  static void CreateSettingsContext() {
    Core::Context::GetInstance().CreateContext(TRVNCoreComplianceServiceConts::Context::Name);
  }

  static std::shared_ptr<AppSetIdPluginScript> ScriptAppSetIdPlugin() {
    auto script = std::make_shared<AppSetIdPluginScript>();
    auto& statics = stavo::JavaRegistry::Shared().Define(Calls::AppSetIdPluginClass)->Statics();
    statics.SetMethod("preLoad", [script](const stavo::JavaArgs&) {
      ++script->preLoads;
      return stavo::JavaValue();
    });
    statics.SetMethod("isLoaded", [script](const stavo::JavaArgs&) { return stavo::JavaValue(script->loaded); });
    statics.SetMethod("isFailed", [script](const stavo::JavaArgs&) { return stavo::JavaValue(script->failed); });
    statics.SetMethod("getScope", [script](const stavo::JavaArgs&) { return stavo::JavaValue(script->scope); });
    statics.SetMethod("getId", [script](const stavo::JavaArgs&) {
      return script->id ? stavo::JavaValue(*script->id) : stavo::JavaValue();
    });
    return script;
  }

  static void ScriptAndroidId(std::string id) {
    stavo::JavaRegistry::Shared().Define(Calls::UtilitiesClass)->Statics().SetMethod(
        "GetAndroidID", [id](const stavo::JavaArgs& args) {
          EXPECT_TRUE(std::holds_alternative<std::shared_ptr<stavo::JavaInstance>>(args.at(0))) << "the activity";
          return stavo::JavaValue(id);
        });
  }

  static void ScriptAdvertisingId(std::string id, bool limitAdTracking) {
    stavo::JavaRegistry::Shared().Define(Calls::AdvertisingIdClientClass)->Statics().SetMethod(
        "getAdvertisingIdInfo", [id, limitAdTracking](const stavo::JavaArgs&) {
          auto info = stavo::MakeJavaInstance("com.google.android.gms.ads.identifier.AdvertisingIdClient$Info");
          info->Members().SetMethod("getId", [id](const stavo::JavaArgs&) { return stavo::JavaValue(id); });
          info->Members().SetMethod("isLimitAdTrackingEnabled",
                                    [limitAdTracking](const stavo::JavaArgs&) { return stavo::JavaValue(limitAdTracking); });
          return stavo::JavaValue(info);
        });
  }

  static void ScriptSecureSettingsAndroidId(std::string id) {
    auto activity = std::get<std::shared_ptr<stavo::JavaInstance>>(
        stavo::JavaRegistry::Shared().Find(stavo::kJavaPlayerClass)->Statics().Read("currentActivity"));
    auto resolver = stavo::MakeJavaInstance("android.content.ContentResolver");
    activity->Members().SetMethod("getContentResolver", [resolver](const stavo::JavaArgs&) { return stavo::JavaValue(resolver); });
    stavo::JavaRegistry::Shared().Define(Calls::SecureSettingsClass)->Statics().SetMethod(
        "getString", [resolver, id](const stavo::JavaArgs& args) {
          EXPECT_EQ(std::get<std::shared_ptr<stavo::JavaInstance>>(args.at(0)), resolver);
          EXPECT_EQ(std::get<std::string>(args.at(1)), "android_id");
          return stavo::JavaValue(id);
        });
  }
};

}  // namespace TovelGames::Framework::Services::CoreCompliance::Testing
