/*
 * Reaches Java's reflection calls through the engine's bridge: ClassForName looks up a Class
 * object by name, and Cast asks that object to cast the source.
 */
#include "Source/Framework/Services/Analytics/Service/Adapters/AppsFlyer/AppsFlyerAndroidJavaExtensions.h"

#include "Engine/Java/AndroidJavaClass.h"

namespace TovelGames::Framework::Services::Analytics {

stavo::AndroidJavaObject AppsFlyerAndroidJavaExtensions::ClassForName(const std::string& className) {
  const stavo::AndroidJavaClass javaLangClass("java.lang.Class");
  return javaLangClass.CallStatic<stavo::AndroidJavaObject>("forName", className);
}

stavo::AndroidJavaObject AppsFlyerAndroidJavaExtensions::Cast(const stavo::AndroidJavaObject& source,
                                                              const std::string& destClass) {
  // The full class name is needed, package included, as Class.forName does not search packages.
  const stavo::AndroidJavaObject classObject = ClassForName(destClass);
  return classObject.Call<stavo::AndroidJavaObject>("cast", source);
}

}  // namespace TovelGames::Framework::Services::Analytics
