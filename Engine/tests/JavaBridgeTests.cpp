/*
 * Exercises the C++ side of a Java bridge against classes that live in a shared registry instead
 * of a real virtual machine. Some tests define their own classes with fields, methods or
 * constructors and then reach them through AndroidJavaClass and AndroidJavaObject; others use
 * catalogue classes such as the locale, the package manager and the device identifiers. Errors
 * surface as AndroidJavaException, whether the cause is a missing name, a wrong type or a scripted
 * throw. Because the registry is shared by the whole process, the fixture checks after each test
 * that no object reference is left and then resets it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Java/AndroidJavaClass.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/ScopedVariable.h"

namespace stavo {
namespace {

class JavaBridgeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The handles are locals of the test body and are gone by now, so a count other than zero
    // means a reference was not released. It is read before the reset so that it shows what the
    // test itself left behind.
    EXPECT_EQ(JavaRegistry::Shared().LiveReferences(), 0);
    JavaRegistry::Shared().Reset();
  }
};

TEST_F(JavaBridgeTest, ClassNamesInSlashAndDottedFormReachTheSameClass) {
  // The value is written as an int32 on purpose, since reads are typed and the lookups below ask
  // for that same type.
  JavaRegistry::Shared().Define("a.b.Outer$Inner")->Statics().SetField("VALUE", std::int32_t{7});
  EXPECT_EQ(AndroidJavaClass("a/b/Outer$Inner").GetStatic<std::int32_t>("VALUE"), 7);
  EXPECT_EQ(AndroidJavaClass("a.b.Outer$Inner").GetStatic<std::int32_t>("VALUE"), 7);
}

TEST_F(JavaBridgeTest, MissingClassMethodAndFieldRaiseJavaExceptions) {
  EXPECT_THROW(AndroidJavaClass("no.such.Class"), AndroidJavaException);
  AndroidJavaClass locale("java.util.Locale");
  EXPECT_THROW(locale.CallStatic("noSuchMethod"), AndroidJavaException);
  EXPECT_THROW(locale.GetStatic<std::int32_t>("NO_FIELD"), AndroidJavaException);
  // A default-constructed object refers to no Java object, and calling it raises the same
  // exception type as a missing member.
  EXPECT_THROW(AndroidJavaObject().Call<std::string>("toString"), AndroidJavaException);
}

TEST_F(JavaBridgeTest, ArgumentKindsStayApartAndResultsAreTyped) {
  // Shared ownership lets the method stored in the registry and the test body use the same list,
  // whichever of them lives longer.
  auto recorded = std::make_shared<JavaArgs>();
  JavaRegistry::Shared().Define("t.Kinds")->Statics().SetMethod("take", [recorded](const JavaArgs& args) {
    *recorded = args;
    return JavaValue(std::int64_t{5});
  });
  AndroidJavaClass kinds("t.Kinds");
  // Each argument must keep its own kind: 1 becomes an int32, the explicit int64 stays one, true a
  // bool, nullptr the empty alternative and the literal a string. A literal is the delicate case,
  // because a C++ pointer also converts to bool.
  EXPECT_EQ(kinds.CallStatic<std::int64_t>("take", 1, std::int64_t{2}, true, nullptr, "x"), 5);
  ASSERT_EQ(recorded->size(), 5u);
  EXPECT_TRUE(std::holds_alternative<std::int32_t>((*recorded)[0]));
  EXPECT_TRUE(std::holds_alternative<std::int64_t>((*recorded)[1]));
  EXPECT_TRUE(std::holds_alternative<bool>((*recorded)[2]));
  EXPECT_TRUE(std::holds_alternative<std::monostate>((*recorded)[3]));
  EXPECT_EQ(std::get<std::string>((*recorded)[4]), "x");
  // The method returns an int64; asking for an int32 raises even though 5 would fit, so results
  // are not narrowed silently.
  EXPECT_THROW(kinds.CallStatic<std::int32_t>("take"), AndroidJavaException);
}

TEST_F(JavaBridgeTest, ScriptedThrowReachesTheCaller) {
  JavaRegistry::Shared().Define("t.Failing")->Statics().SetThrowingMethod("run", "java.lang.IllegalStateException: no");
  try {
    AndroidJavaClass("t.Failing").CallStatic("run");
    // Reached only if the call returns normally, which would otherwise let the test pass without
    // checking anything.
    FAIL();
  } catch (const AndroidJavaException& exception) {
    EXPECT_STREQ(exception.what(), "java.lang.IllegalStateException: no");
  }
}

TEST_F(JavaBridgeTest, ConstructionAndReleaseCountReferences) {
  JavaRegistry::Shared().Define("t.Box")->SetConstructor([](const JavaArgs& args) {
    auto box = MakeJavaInstance("t.Box");
    box->Members().SetField("size", JavaArg<std::int32_t>(args, 0));
    return box;
  });
  AndroidJavaObject box("t.Box", 3);
  EXPECT_EQ(box.Get<std::int32_t>("size"), 3);
  EXPECT_EQ(JavaRegistry::Shared().LiveReferences(), 1);
  EXPECT_EQ(box.Call<std::int32_t>("hashCode"), box.HashCode());
  // Disposing gives the reference back before the handle goes out of scope. The later destructor
  // must not release it a second time, or the count checked in TearDown would be off.
  box.Dispose();
  EXPECT_EQ(JavaRegistry::Shared().LiveReferences(), 0);
  // Without an argument the constructor's read of index 0 fails, and that error reaches the caller
  // as a Java exception.
  EXPECT_THROW(AndroidJavaObject("t.Box"), AndroidJavaException);
}

TEST_F(JavaBridgeTest, DefaultLocaleComesFromTheEnvironment) {
  struct Case {
    std::optional<std::string> lang;
    std::string expected;
  };
  // The encoding after the dot is cut off, a bare language is kept as it is, and both "C" and an
  // unset variable fall back to en_US.
  for (const auto& [lang, expected] : {Case{"de_DE.UTF-8", "de_DE"}, Case{"pt", "pt"}, Case{"C", "en_US"},
                                       Case{std::nullopt, "en_US"}}) {
    // LC_ALL takes precedence over LANG, so a value set on the machine running the test would
    // otherwise decide the result.
    testing::ScopedVariable all("LC_ALL", std::nullopt);
    testing::ScopedVariable variable("LANG", lang);
    AndroidJavaClass locale("java/util/Locale");
    auto defaultLocale = locale.CallStatic<AndroidJavaObject>("getDefault");
    EXPECT_EQ(defaultLocale.Call<std::string>("toString"), expected);
  }
}

TEST_F(JavaBridgeTest, PreferredLocalesComeFromLanguageElseTheDefaultLocale) {
  struct Case {
    std::optional<std::string> language;
    std::vector<std::string> expected;
  };
  // The list is split at colons and cleaned: the encoding is cut, and the empty entry and "C" are
  // dropped, which leaves three of five. An unset or empty LANGUAGE gives the one locale taken
  // from LANG.
  for (const auto& [language, expected] :
       {Case{"de_DE.UTF-8:en_US::C:fr", {"de_DE", "en_US", "fr"}}, Case{std::nullopt, {"pt_BR"}}, Case{"", {"pt_BR"}}}) {
    testing::ScopedVariable all("LC_ALL", std::nullopt);
    testing::ScopedVariable lang("LANG", "pt_BR.UTF-8");
    testing::ScopedVariable variable("LANGUAGE", language);
    auto list = AndroidJavaClass("android.os.LocaleList").CallStatic<AndroidJavaObject>("getDefault");
    std::vector<std::string> codes;
    for (std::int32_t i = 0; i < list.Call<std::int32_t>("size"); ++i) {
      codes.push_back(list.Call<AndroidJavaObject>("get", i).Call<std::string>("toString"));
    }
    EXPECT_EQ(codes, expected) << language.value_or("(unset)");
    // An index just outside either end gives a null object instead of raising.
    EXPECT_TRUE(list.Call<AndroidJavaObject>("get", std::int32_t{-1}).IsNull());
    EXPECT_TRUE(list.Call<AndroidJavaObject>("get", static_cast<std::int32_t>(expected.size())).IsNull());
  }
}

TEST_F(JavaBridgeTest, CurrentActivityGivesThePackageVersionCode) {
  auto activity = AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  auto context = activity.Call<AndroidJavaObject>("getApplicationContext");
  auto packageManager = context.Call<AndroidJavaObject>("getPackageManager");
  auto name = context.Call<std::string>("getPackageName");
  auto packageInfo = packageManager.Call<AndroidJavaObject>("getPackageInfo", name, 0);
  EXPECT_GT(packageInfo.Get<std::int32_t>("versionCode"), 0);
  // The package manager answers for the application's own package name and raises for a different
  // one.
  EXPECT_THROW(packageManager.Call<AndroidJavaObject>("getPackageInfo", std::string("other"), 0),
               AndroidJavaException);
}

TEST_F(JavaBridgeTest, TheDeviceIdentifiersAnswerFromThisMachineWithoutTracking) {
  auto activity = AndroidJavaClass(kJavaPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  const auto androidId =
      AndroidJavaClass("com.tovelgames.utilitylibrary.Utilities").CallStatic<std::string>("GetAndroidID", activity);
  EXPECT_EQ(androidId.size(), 16u);
  EXPECT_EQ(androidId.find_first_not_of("0123456789abcdef"), std::string::npos);
  auto resolver = activity.Call<AndroidJavaObject>("getContentResolver");
  // The same identifier is also reachable through the system settings class, and both routes must
  // agree.
  EXPECT_EQ(AndroidJavaClass("android.provider.Settings$Secure")
                .CallStatic<std::string>("getString", resolver, std::string("android_id")),
            androidId);

  auto info = AndroidJavaClass("com.google.android.gms.ads.identifier.AdvertisingIdClient")
                  .CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", activity);
  EXPECT_EQ(info.Call<std::string>("getId"), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(info.Call<bool>("isLimitAdTrackingEnabled"));

  AndroidJavaClass appSet("com.tovelgames.compliance.appset.AppSetIDPlugin");
  appSet.CallStatic("preLoad");
  // Nothing is waited for here: the scope id counts as loaded as soon as preLoad returns.
  EXPECT_TRUE(appSet.CallStatic<bool>("isLoaded"));
  EXPECT_FALSE(appSet.CallStatic<bool>("isFailed"));
  EXPECT_EQ(appSet.CallStatic<std::int32_t>("getScope"), 1);
}

}  // namespace
}  // namespace stavo
