#pragma once
// Flushes the browser's file storage; only browser builds have one, so here it always answers
// "Invalid Platform".

#include <string>

#include "Base/Tasks/Task.h"

namespace Qalvi::Core::StavoUtil {

class WebGLSyncFileWrapper {
 public:
  static sys::Task<std::string> SyncFilesWithDb();
};

}  // namespace Qalvi::Core::StavoUtil
