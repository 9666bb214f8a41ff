#pragma once
// The file job storage's logger and its rules for file errors, shared by every job type.

#include <exception>
#include <optional>
#include <string>

namespace Qalvi::Qdk::Services::Common {

// Names the logger ("Qalvi.Qdk.Services.Common.FileJobStorageLog").
class FileJobStorageLog {};

// A missing folder or a refused access is expected on a device and logged at Info with
// `accessMessage` (`message` when none); any other failure, or none, at Error with `message`.
void LogFileJobException(const std::exception_ptr& error, const std::string& message,
                         const std::optional<std::string>& accessMessage);

// The platform's full-disk or exhausted-quota code (0x27 or 0x70 in the low 16 bits).
bool IsDiskFull(const std::exception_ptr& error);

}  // namespace Qalvi::Qdk::Services::Common
