#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Engine/Core/ApplicationInfo.h"
#include "Engine/Host/Engine.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

struct LocaleParts {
  std::string language;
  std::string country;
};

// "de_DE.UTF-8@euro" → {"de", "DE"}; unset, "C" and "POSIX" are Java's fallback "en_US".
LocaleParts LocaleFromEnvironment() {
  std::string_view name;
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      name = value;
      break;
    }
  }
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
  LocaleParts parts;
  auto separator = name.find('_');
  for (char c : name.substr(0, separator)) parts.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (separator != std::string_view::npos) {
    for (char c : name.substr(separator + 1)) parts.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return parts;
}

std::shared_ptr<JavaInstance> MakeLocale() {
  auto parts = LocaleFromEnvironment();
  auto locale = MakeJavaInstance("java.util.Locale");
  auto text = parts.country.empty() ? parts.language : parts.language + "_" + parts.country;
  locale->Members().SetMethod("getLanguage", [language = parts.language](const JavaArgs&) { return JavaValue(language); });
  locale->Members().SetMethod("getCountry", [country = parts.country](const JavaArgs&) { return JavaValue(country); });
  locale->Members().SetMethod("toString", [text](const JavaArgs&) { return JavaValue(text); });
  return locale;
}

std::string PackageName() {
  return Engine::Exists() ? Engine::Current().GetApplication().identifier : ApplicationInfo{}.identifier;
}

std::shared_ptr<JavaInstance> MakePackageManager() {
  auto packageManager = MakeJavaInstance("android.content.pm.PackageManager");
  packageManager->Members().SetMethod("getPackageInfo", [](const JavaArgs& args) {
    const auto& packageName = JavaArg<std::string>(args, 0);
    JavaArg<std::int32_t>(args, 1);
    if (packageName != PackageName()) {
      throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException: " + packageName);
    }
    auto packageInfo = MakeJavaInstance("android.content.pm.PackageInfo");
    packageInfo->Members().SetField("packageName", packageName);
    packageInfo->Members().SetField("versionCode", std::int32_t{PLOVIX_BUILD_NUMBER});
    return JavaValue(packageInfo);
  });
  return packageManager;
}

void ScriptPackageQueries(JavaInstance& context, const std::shared_ptr<JavaInstance>& packageManager) {
  context.Members().SetMethod("getPackageManager", [packageManager](const JavaArgs&) { return JavaValue(packageManager); });
  context.Members().SetMethod("getPackageName", [](const JavaArgs&) { return JavaValue(PackageName()); });
}

std::shared_ptr<JavaInstance> MakeActivity() {
  auto packageManager = MakePackageManager();
  auto applicationContext = MakeJavaInstance("android.app.Application");
  ScriptPackageQueries(*applicationContext, packageManager);
  auto activity = MakeJavaInstance("stavo.engine.PlayerActivity");
  ScriptPackageQueries(*activity, packageManager);
  activity->Members().SetMethod("getApplicationContext",
                                [applicationContext](const JavaArgs&) { return JavaValue(applicationContext); });
  return activity;
}

}  // namespace

void InstallApplicationJavaClasses(JavaRegistry& registry) {
  registry.Define("java.util.Locale")->Statics().SetMethod("getDefault", [](const JavaArgs&) {
    return JavaValue(MakeLocale());
  });
  registry.Define(kJavaPlayerClass)->Statics().SetField("currentActivity", MakeActivity());
}

}  // namespace stavo
