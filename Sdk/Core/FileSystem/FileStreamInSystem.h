#pragma once
// A stream on one of the device's files, opened with the class library's mode and access.

#include <fstream>
#include <string>

#include "Sdk/Core/FileSystem/IFileSystem.h"

namespace Qalvi::Core::Util {

class FileStreamInSystem final : public IFileStreamWrapper {
 public:
  // Raises FileNotFoundException (Open, Truncate on a missing file), IOException (CreateNew on an
  // existing one, or a file that cannot be opened), DirectoryNotFoundException (a missing folder),
  // UnauthorizedAccessException (no permission).
  //
  // A full disk or an exhausted quota, here or in Flush, raises ExternalException with the codes 0x27
  // or 0x70 in the low 16 bits of its error code; other failed writes raise IOException.
  FileStreamInSystem(std::string path, FileMode mode, FileAccess access);

  std::iostream& Stream() override { return fileStream; }
  // To the device as well when `toDisk`. A write that failed before is reported here.
  void Flush(bool toDisk) override;
  void Dispose() override { fileStream.close(); }

 private:
  std::string path_;
  std::fstream fileStream;
  // A failed write was reported by Flush: later flushes of the failed stream tell nothing more.
  bool failureReported_ = false;
};

}  // namespace Qalvi::Core::Util
