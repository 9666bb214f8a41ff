/*
 * Scripts the Java classes through which the engine asks for locale, package and activity, plus
 * class lookup by name. The installer hangs static methods on registry classes. The locale, list
 * and class answers are built anew at each call. The activity is built once and stored in a static
 * field, so methods that other installers add to it stay. Each object holds its values in its own
 * lambdas, copied or shared, so it does not depend on the function that made it.
 */
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/ApplicationInfo.h"
#include "Engine/Host/Engine.h"
#include "Engine/Java/AndroidJavaException.h"
#include "Engine/Java/Catalogue/EnvironmentLocale.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

std::shared_ptr<JavaInstance> MakeLocale(const LocaleParts& parts) {
  auto locale = MakeJavaInstance("java.util.Locale");
  // A locale without a country prints as the language alone: {"de", ""} gives "de", {"de", "DE"}
  // gives "de_DE".
  auto text = parts.country.empty() ? parts.language : parts.language + "_" + parts.country;
  locale->Members().SetMethod("getLanguage", [language = parts.language](const JavaArgs&) { return JavaValue(language); });
  locale->Members().SetMethod("getCountry", [country = parts.country](const JavaArgs&) { return JavaValue(country); });
  locale->Members().SetMethod("toString", [text](const JavaArgs&) { return JavaValue(text); });
  return locale;
}

// Android's LocaleList: `get` answers null outside the list, as the platform does.
std::shared_ptr<JavaInstance> MakeLocaleList(const std::vector<LocaleParts>& entries) {
  std::vector<std::shared_ptr<JavaInstance>> locales;
  for (const auto& parts : entries) locales.push_back(MakeLocale(parts));
  auto list = MakeJavaInstance("android.os.LocaleList");
  // Taken before the vector is moved into `get` below, after which it could no longer be counted.
  const auto size = static_cast<std::int32_t>(locales.size());
  list->Members().SetMethod("size", [size](const JavaArgs&) { return JavaValue(size); });
  list->Members().SetMethod("get", [locales = std::move(locales)](const JavaArgs& args) {
    const std::int32_t index = JavaArg<std::int32_t>(args, 0);
    if (index < 0 || static_cast<std::size_t>(index) >= locales.size()) return JavaValue();
    return JavaValue(locales[static_cast<std::size_t>(index)]);
  });
  return list;
}

// Asked at call time, so package queries work before an engine exists, with the default
// identifier, and follow the engine's own once it runs.
std::string PackageName() {
  return Engine::Exists() ? Engine::Current().GetApplication().identifier : ApplicationInfo{}.identifier;
}

std::shared_ptr<JavaInstance> MakePackageManager() {
  auto packageManager = MakeJavaInstance("android.content.pm.PackageManager");
  packageManager->Members().SetMethod("getPackageInfo", [](const JavaArgs& args) {
    const auto& packageName = JavaArg<std::string>(args, 0);
    // The flags argument is read but its value dropped: no flag changes the answer.
    JavaArg<std::int32_t>(args, 1);
    // The application's own package is the one package known here; another name fails as an
    // uninstalled one would.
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

// Gives a context both package queries. The activity and its application context share one package
// manager object this way.
void ScriptPackageQueries(JavaInstance& context, const std::shared_ptr<JavaInstance>& packageManager) {
  context.Members().SetMethod("getPackageManager", [packageManager](const JavaArgs&) { return JavaValue(packageManager); });
  context.Members().SetMethod("getPackageName", [](const JavaArgs&) { return JavaValue(PackageName()); });
}

// The activity holds the application context, but the context does not hold the activity, so the
// shared pointers form no cycle.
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

// A Class object for a registered class: cast(object) answers the object when it is of that class.
std::shared_ptr<JavaInstance> MakeClassObject(std::string name) {
  auto classObject = MakeJavaInstance("java.lang.Class");
  classObject->Members().SetMethod("getName", [name](const JavaArgs&) { return JavaValue(name); });
  classObject->Members().SetMethod("cast", [name](const JavaArgs& args) {
    // Java null can be cast to any class. The size test comes first so that args[0] is not read
    // from an empty list.
    if (!args.empty() && std::holds_alternative<std::monostate>(args[0])) return JavaValue();
    const auto& object = JavaArg<std::shared_ptr<JavaInstance>>(args, 0);
    // Names are compared exactly: there is no notion of a superclass, so casting to a parent type
    // raises the exception too.
    if (object->ClassName() != name) {
      throw AndroidJavaException("java.lang.ClassCastException: Cannot cast " + object->ClassName() + " to " + name);
    }
    return JavaValue(object);
  });
  return classObject;
}

}  // namespace

void InstallApplicationJavaClasses(JavaRegistry& registry) {
  registry.Define("java.util.Locale")->Statics().SetMethod("getDefault", [](const JavaArgs&) {
    return JavaValue(MakeLocale(LocaleFromEnvironment()));
  });
  registry.Define("android.os.LocaleList")->Statics().SetMethod("getDefault", [](const JavaArgs&) {
    return JavaValue(MakeLocaleList(PreferredLocalesFromEnvironment()));
  });
  registry.Define(kJavaPlayerClass)->Statics().SetField("currentActivity", MakeActivity());
  // The registry is captured by reference and must outlive this method.
  registry.Define("java.lang.Class")->Statics().SetMethod("forName", [&registry](const JavaArgs& args) {
    const auto& name = JavaArg<std::string>(args, 0);
    return JavaValue(MakeClassObject(registry.Find(name)->Name()));
  });
}

}  // namespace stavo
