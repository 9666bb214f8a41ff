#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/Catalogue/PlatformFacts.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Storage/DurableFile.h"

namespace stavo {

std::string MachineAndroidId() {
  // A plain read: a file stream would set up a locale and a buffer for one line, on each of the
  // start-up's questions for an id. A file that cannot be read is no id.
  std::string id;
  try {
    id = ReadFileIfExists("/etc/machine-id").value_or("");
  } catch (const std::system_error&) {
  }
  id.resize(std::min(id.size(), id.find('\n')));
  std::string digits;
  for (const char c : id) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isxdigit(byte)) digits += static_cast<char>(std::tolower(byte));
  }
  return digits.size() >= 16 ? digits.substr(0, 16) : std::string(16, '0');
}

namespace {

std::shared_ptr<JavaInstance> MakeAdvertisingIdInfo() {
  auto info = MakeJavaInstance("com.google.android.gms.ads.identifier.AdvertisingIdClient$Info");
  info->Members().SetMethod("getId", [](const JavaArgs&) { return JavaValue(std::string(kZeroedAdvertisingId)); });
  info->Members().SetMethod("isLimitAdTrackingEnabled", [](const JavaArgs&) { return JavaValue(true); });
  return info;
}

}  // namespace

void InstallIdentifierJavaClasses(JavaRegistry& registry) {
  registry.Define("com.tovelgames.utilitylibrary.Utilities")
      ->Statics()
      .SetMethod("GetAndroidID", [](const JavaArgs&) { return JavaValue(MachineAndroidId()); });
  registry.Define("com.google.android.gms.ads.identifier.AdvertisingIdClient")
      ->Statics()
      .SetMethod("getAdvertisingIdInfo", [](const JavaArgs&) { return JavaValue(MakeAdvertisingIdInfo()); });

  // The app-set id plug-in has loaded at once; its id is scoped to the app (1).
  auto appSet = registry.Define("com.tovelgames.compliance.appset.AppSetIDPlugin");
  appSet->Statics().SetMethod("preLoad", [](const JavaArgs&) { return JavaValue(); });
  appSet->Statics().SetMethod("isLoaded", [](const JavaArgs&) { return JavaValue(true); });
  appSet->Statics().SetMethod("isFailed", [](const JavaArgs&) { return JavaValue(false); });
  appSet->Statics().SetMethod("getScope", [](const JavaArgs&) { return JavaValue(std::int32_t{1}); });
  appSet->Statics().SetMethod("getId", [](const JavaArgs&) { return JavaValue(MachineAndroidId()); });

  auto activity =
      std::get<std::shared_ptr<JavaInstance>>(registry.Find(kJavaPlayerClass)->Statics().Read("currentActivity"));
  activity->Members().SetMethod("getContentResolver", [](const JavaArgs&) {
    return JavaValue(MakeJavaInstance("android.content.ContentResolver"));
  });
  registry.Define("android.provider.Settings$Secure")->Statics().SetMethod("getString", [](const JavaArgs& args) {
    return JavaArg<std::string>(args, 1) == "android_id" ? JavaValue(MachineAndroidId()) : JavaValue();
  });
}

}  // namespace stavo
