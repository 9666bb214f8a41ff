#include "Sdk/Core/StavoUtil/WebGLSyncFileWrapper.h"

#include "Engine/Core/Console.h"

namespace Qalvi::Core::StavoUtil {

sys::Task<std::string> WebGLSyncFileWrapper::SyncFilesWithDb() {
  sys::TaskCompletionSource<std::string> result;
  stavo::Console::LogError("This method should only be called on WebGL platform, and not on Stavo Editor.");
  result.SetResult("Invalid Platform");
  return result.GetTask();
}

}  // namespace Qalvi::Core::StavoUtil
