#include "Sdk/Services/Common/Jobs/FileJobStorageLog.h"

#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Core/QLogger/Log.h"

namespace Qalvi::Qdk::Services::Common {

namespace {
using Log = Core::QLogger::Log<FileJobStorageLog>;
}  // namespace

void LogFileJobException(const std::exception_ptr& error, const std::string& message,
                         const std::optional<std::string>& accessMessage) {
  if (!error) {
    Log::Error("{0}", message);
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const Core::Util::DirectoryNotFoundException&) {
    Log::Info(error, "{0}", accessMessage.value_or(message));
  } catch (const Core::Util::UnauthorizedAccessException&) {
    Log::Info(error, "{0}", accessMessage.value_or(message));
  } catch (...) {
    Log::Error(error, "{0}", message);
  }
}

bool IsDiskFull(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const Core::Util::ExternalException& external) {
    const std::int32_t code = external.ErrorCode() & 0xFFFF;
    return code == 0x27 || code == 0x70;
  } catch (...) {
    return false;
  }
}

}  // namespace Qalvi::Qdk::Services::Common
