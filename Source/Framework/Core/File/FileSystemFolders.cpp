/*
 * Creates, measures, empties and deletes files and folders, and expires cache files by age. The
 * operations first ask ExistsAsFile or ExistsAsDirectory, so a missing target gives a quiet result
 * instead of an exception. DeleteFolder builds on EmptyFolder, and DeleteIfCacheExpired on
 * DeleteFile. Directory creation is the one place here that catches errors.
 */
#include <filesystem>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Core/File/FileSystem.h"
#include "Source/Framework/Core/File/FileSystemLog.h"
#include "Source/Framework/Core/File/FileTimes.h"

namespace TovelGames::Framework::Core::File {

namespace fs = std::filesystem;

namespace {

// The folder's real place; a link to the root is the root.
bool IsRoot(const std::string& path) { return fs::canonical(path) == fs::path("/"); }

}  // namespace

bool FileSystem::EnsureDirectoryExists(const std::string& path) {
  if (ExistsAsFile(path)) {
    throw sys::InvalidOperationException("Path '" + path +
                                         "' is expected to be directory path but it is actually exists as file. "
                                         "Cannot be continue.");
  }
  if (ExistsAsDirectory(path)) return true;
  try {
    // Missing parents are made too. The returned bool is ignored because it is false when nothing
    // new was created, for instance when another process made the folder meanwhile, and that is
    // still success.
    fs::create_directories(path);
    return true;
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    FileSystemLog().Error("There is an exception occurred while creating the directory as '" + path +
                              "' with message: '" + sys::ExceptionMessage(error),
                          error);
    return false;
  }
}

std::int64_t FileSystem::GetFileSize(const std::string& path) {
  return ExistsAsFile(path) ? static_cast<std::int64_t>(fs::file_size(path)) : 0;
}

void FileSystem::DeleteFile(const std::string& filePath) {
  if (ExistsAsFile(filePath)) fs::remove(filePath);
}

bool FileSystem::EmptyFolder(const std::string& directoryPath) {
  // The existence test must come first, as canonical throws for a path that does not exist.
  if (!ExistsAsDirectory(directoryPath) || IsRoot(directoryPath)) {
    FileSystemLog().Debug("Cannot be empty the folder because it does not exists for path: '{0}'", directoryPath);
    return false;
  }
  std::vector<fs::path> files;
  std::vector<fs::path> folders;  // parents before their children
  // The tree is listed in full before anything is deleted, so the walk does not run over a
  // changing folder. is_directory follows links, hence the is_symlink test: a link to a folder
  // lands in `files`, and remove then deletes the link and not its target.
  for (const auto& entry : fs::recursive_directory_iterator(directoryPath)) {
    (entry.is_directory() && !entry.is_symlink() ? folders : files).push_back(entry.path());
  }
  for (const auto& file : files) fs::remove(file);
  // remove fails on a folder that still has entries, so children go first: "a", "a/b" is deleted
  // as "a/b", "a".
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) fs::remove(*folder);
  FileSystemLog().Debug("{0} file & {1} directories has been deleted on path: {2}", files.size(), folders.size(),
                        directoryPath);
  return true;
}

void FileSystem::DeleteFolder(const std::string& directoryPath) {
  // A false answer also protects the root from the remove below.
  if (!EmptyFolder(directoryPath)) return;
  fs::remove(directoryPath);
  FileSystemLog().Debug("Folder deletion completed: '{0}'", directoryPath);
}

bool FileSystem::DeleteIfCacheExpired(const std::string& filePath, std::uint32_t ttlInSeconds,
                                      const sys::DateTime& utcNow) {
  if (!ExistsAsFile(filePath)) return false;
  const double sinceLastWrite = (utcNow - LastWriteTimeUtc(filePath)).TotalSeconds();
  // The limit itself does not expire a file: with a TTL of 60, an age of 60.0 keeps it and 60.5
  // deletes it. A write time later than `utcNow` gives a negative age and keeps it too.
  if (sinceLastWrite > ttlInSeconds) {
    DeleteFile(filePath);
    FileSystemLog().Debug("File Cache deleted due to expiration: '{0}', TTL={1}, Since Last Write={2}", filePath,
                          ttlInSeconds, sinceLastWrite);
    return true;
  }
  FileSystemLog().Debug("File Cache is not deleted: '{0}', TTL={1}, Since Last Write={2}", filePath, ttlInSeconds,
                        sinceLastWrite);
  return false;
}

bool FileSystem::DeleteIfCacheExpired(const std::string& filePath, std::uint32_t ttlInSeconds) {
  return DeleteIfCacheExpired(filePath, ttlInSeconds, sys::DateTime::UtcNow());
}

}  // namespace TovelGames::Framework::Core::File
