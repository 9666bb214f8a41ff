/*
 * Puts new content beside the target under a hidden unique name, flushes it and renames it over
 * the target, so a reader of the target finds the old or the new content and not a mix. The order
 * is construction, one Write, which also closes the file, then RenameOverTarget. The destructor
 * unlinks the file unless the rename or Remove succeeded. The process id in the name lets
 * RemoveLeftovers tell a dead writer's file from one in use.
 */
#include "Source/Framework/Core/File/TemporarySibling.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace TovelGames::Framework::Core::File {

namespace {

constexpr std::size_t kUniqueLength = 6;  // the characters mkostemp fills in

std::filesystem::path FolderOf(const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  // A bare name such as "save.dat" has an empty parent path; "." keeps it in the current folder.
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// ".<name>.tmp" followed by the writer's process id, "." and the unique part.
std::string NamePrefix(const std::string& target) {
  return "." + std::filesystem::path(target).filename().string() + ".tmp";
}

// The process id in a leftover's name, or none when the name is not one of ours.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::size_t dot = name.find('.');
  // With the prefix ".save.dat.tmp", the name ".save.dat.tmp4711.Ab3xYz" leaves "4711.Ab3xYz": the
  // dot is at 4, and 11 - 4 - 1 = 6 characters follow it.
  if (dot == std::string_view::npos || dot == 0 || name.size() - dot - 1 != kUniqueLength) return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dot, pid);
  // The digits must reach right up to the dot, so "47a" is refused. An id of 0 or less would make
  // kill address a process group instead of one process.
  if (error != std::errc() || end != name.data() + dot || pid <= 0) return std::nullopt;
  return pid;
}

// Signal 0 delivers nothing and just probes. EPERM means the process exists under another user, so
// ESRCH alone counts as dead.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

TemporarySibling::TemporarySibling(std::string target) : target_(std::move(target)) {
  std::string pattern = (FolderOf(target_) / (NamePrefix(target_) + std::to_string(::getpid()) + ".")).string() +
                        std::string(kUniqueLength, 'X');
  // mkostemp replaces the X characters in place, so pattern holds the real file name afterwards.
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // always mode 0600
  if (fd < 0) {
    throw std::system_error(errno, std::system_category(),
                            "cannot create a temporary file in '" + FolderOf(target_).string() + "'");
  }
  path_ = std::move(pattern);
  file_.emplace(FileHandle::Adopt(fd, path_));
}

TemporarySibling::~TemporarySibling() {
  if (!gone_) ::unlink(path_.c_str());
}

void TemporarySibling::Write(std::string_view bytes) {
  file_->Write(bytes);
  // Flushing comes before the rename, so that a crash cannot leave the target's name on content
  // that has not reached the device.
  file_->Sync();
  file_->Close();
}

void TemporarySibling::RenameOverTarget() {
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    throw std::system_error(errno, std::system_category(), "cannot rename '" + path_ + "' to '" + target_ + "'");
  }
  gone_ = true;
  SyncFolder(FolderOf(target_));
}

std::error_code TemporarySibling::Remove() {
  file_.reset();
  // A file that is already gone counts as removed.
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return {errno, std::system_category()};
  gone_ = true;
  return {};
}

void TemporarySibling::RemoveLeftovers(const std::string& target) {
  const std::string prefix = NamePrefix(target);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
       entry.increment(error)) {
    const auto writer = WriterOf(entry->path().filename().string(), prefix);
    if (writer && *writer != ::getpid() && !IsRunning(*writer)) {
      std::error_code ignored;  // a leftover that cannot go harms nothing
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

}  // namespace TovelGames::Framework::Core::File
