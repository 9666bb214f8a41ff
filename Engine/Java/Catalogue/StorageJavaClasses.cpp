/*
 * Scripts the Java classes that tell where storage lies and how much is free. Directories are
 * looked up when asked for, while a StatFs measures its path once, at construction. Failures reach
 * the caller as Java exceptions.
 */
#include <sys/statvfs.h>

#include <cstdint>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Java/Catalogue/JavaCatalogue.h"
#include "Engine/Java/JavaRegistry.h"

namespace stavo {
namespace {

std::shared_ptr<JavaInstance> MakeFile(std::string absolutePath) {
  auto file = MakeJavaInstance("java.io.File");
  file->Members().SetMethod("getAbsolutePath", [absolutePath](const JavaArgs&) { return JavaValue(absolutePath); });
  return file;
}

// The persistent folder stands in for Android's data directory; without an engine there is none.
std::string DataDirectory() {
  // Checked at each call, so the class can be installed before the engine exists.
  if (!Engine::Exists()) throw AndroidJavaException("java.lang.IllegalStateException: no data directory");
  return Application::persistentDataPath();
}

std::shared_ptr<JavaInstance> MakeStatFs(const JavaArgs& args) {
  const std::string path = JavaArg<std::string>(args, 0);
  struct statvfs facts {};
  if (::statvfs(path.c_str(), &facts) != 0) {
    throw AndroidJavaException("java.lang.IllegalArgumentException: Invalid path: " + path);
  }
  // Computed once, so a StatFs keeps its figure while the disk fills; a fresh one must be made to
  // measure again. Widening comes before the product, as 1000000 units of 4096 bytes already
  // exceed a signed 32-bit integer.
  const auto available = static_cast<std::int64_t>(facts.f_bavail) * static_cast<std::int64_t>(facts.f_frsize);
  auto statFs = MakeJavaInstance("android.os.StatFs");
  statFs->Members().SetMethod("getAvailableBytes", [available](const JavaArgs&) { return JavaValue(available); });
  return statFs;
}

}  // namespace

void InstallStorageJavaClasses(JavaRegistry& registry) {
  auto environment = registry.Define("android.os.Environment");
  environment->Statics().SetMethod("getRootDirectory", [](const JavaArgs&) { return JavaValue(MakeFile("/")); });
  environment->Statics().SetMethod("getDataDirectory",
                                   [](const JavaArgs&) { return JavaValue(MakeFile(DataDirectory())); });
  registry.Define("android.os.StatFs")->SetConstructor(MakeStatFs);
}

}  // namespace stavo
