/*
 * Ties one cache name to one path on disk and passes the reads, writes and deletes on to the file
 * system it shares with the cache. The constructor does the real work: it checks the name, derives
 * the path from the cache's current folder and then has the cache initialise. The path is fixed
 * from then on, so a later change of the cache's folder does not move a file object that already
 * exists. The JSON templates in the header build on the text methods and come back here to log
 * their failures.
 */
#include "Source/Framework/Core/Caching/CacheFile.h"

#include <filesystem>

#include "Base/Exception.h"
#include "Source/Framework/Core/Caching/CacheConsts.h"
#include "Source/Framework/Core/Caching/CacheState.h"
#include "Base/WhiteSpace.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Core::Caching {

namespace {

const Logging::Logger& CacheFileLog() {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<CacheFile>();
  return logger;
}

// The ranges are spelled out so that the locale plays no part. The bytes of a multi-byte UTF-8
// character fall outside all of them, whether char is signed or not.
bool IsAllowedInFileName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

CacheFile::CacheFile(std::string name, CacheOptions cacheOptions, CacheState& cache)
    : name_(std::move(name)), cacheOptions_(cacheOptions), fileSystem_(cache.GetDefaultFileSystem()) {
  if (sys::IsEmptyOrWhiteSpace(name_)) {
    throw sys::ArgumentException("The name is empty or white space. (Parameter 'name')");
  }
  // The collector recognises permanent files by this suffix alone, so an ordinary file whose name
  // ended with it would never expire.
  if (name_.ends_with(CacheConsts::PermanentCacheSuffix)) {
    throw sys::ArgumentException("File name cannot have reserved keyword at the end of the name");
  }
  cachePath_ = (std::filesystem::path(cache.GetCacheDirectoryPath()) / FileNameFor(name_, cacheOptions_)).string();
  // Comes after the checks, so a refused name leaves no folder behind. If the folder cannot be
  // made this throws, and no CacheFile comes into being.
  cache.Initialize();
  CacheFileLog().Debug("File Cache initialized with '{0}' in path: '{1}', Atomic={2}, Permanent={3}", name_, cachePath_,
              HasFlag(cacheOptions_, CacheOptions::AtomicSave), HasFlag(cacheOptions_, CacheOptions::Permanent));
}

std::string CacheFile::FileNameFor(std::string_view name, CacheOptions cacheOptions) {
  std::string fileName(CacheConsts::FileNamePrefix);
  // Set while inside a run that has already produced its "_". For "a  b" the first space writes
  // "_", the second is skipped and "b" clears the flag, giving "a_b". A "_" in the name itself is
  // an allowed character and is not merged: "a _b" gives "a__b".
  bool inDisallowedRun = false;
  for (const char c : name) {
    if (IsAllowedInFileName(c)) {
      fileName += c;
      inDisallowedRun = false;
    } else if (!inDisallowedRun) {
      fileName += '_';
      inDisallowedRun = true;
    }
  }
  // Added after the cleaned name, where IsCachePermanent looks for it. The same name with and
  // without Permanent therefore means two different files.
  if (HasFlag(cacheOptions, CacheOptions::Permanent)) fileName += CacheConsts::PermanentCacheSuffix;
  return fileName;
}

bool CacheFile::Exists() { return fileSystem_->ExistsAsFile(cachePath_); }
std::optional<std::string> CacheFile::ReadAllText() { return fileSystem_->ReadAllText(cachePath_); }
std::optional<std::vector<std::string>> CacheFile::ReadAllLines() { return fileSystem_->ReadAllLines(cachePath_); }
std::optional<Core::File::Bytes> CacheFile::ReadAllBytes() { return fileSystem_->ReadAllBytes(cachePath_); }
std::unique_ptr<Core::File::LineSequence> CacheFile::ReadLines() { return fileSystem_->ReadLines(cachePath_); }

sys::Task<std::optional<std::string>> CacheFile::ReadAllTextAsync() {
  return fileSystem_->ReadAllTextAsync(cachePath_);
}

sys::Task<std::optional<std::vector<std::string>>> CacheFile::ReadAllLinesAsync() {
  return fileSystem_->ReadAllLinesAsync(cachePath_);
}

sys::Task<std::optional<Core::File::Bytes>> CacheFile::ReadAllBytesAsync() {
  return fileSystem_->ReadAllBytesAsync(cachePath_);
}

std::unique_ptr<std::istream> CacheFile::CreateReadStream() { return fileSystem_->CreateReadStream(cachePath_); }
std::unique_ptr<std::ostream> CacheFile::CreateWriteStream() { return fileSystem_->CreateWriteStream(cachePath_); }

bool CacheFile::WriteAllText(std::string_view content) {
  return fileSystem_->WriteAllText(cachePath_, content, UseAtomic());
}

bool CacheFile::WriteAllLines(const std::vector<std::string>& content) {
  return fileSystem_->WriteAllLines(cachePath_, content, UseAtomic());
}

bool CacheFile::WriteAllBytes(std::span<const std::uint8_t> content) {
  return fileSystem_->WriteAllBytes(cachePath_, content, UseAtomic());
}

sys::Task<bool> CacheFile::WriteAllTextAsync(std::string content) {
  return fileSystem_->WriteAllTextAsync(cachePath_, std::move(content), UseAtomic());
}

sys::Task<bool> CacheFile::WriteAllLinesAsync(std::vector<std::string> content) {
  return fileSystem_->WriteAllLinesAsync(cachePath_, std::move(content), UseAtomic());
}

sys::Task<bool> CacheFile::WriteAllBytesAsync(Core::File::Bytes content) {
  return fileSystem_->WriteAllBytesAsync(cachePath_, std::move(content), UseAtomic());
}

void CacheFile::Delete() { fileSystem_->DeleteFile(cachePath_); }

// The caller's text ends with an opening quote, which is closed here after the name. The error
// goes through WithoutInputText first, because a parser's message can quote the content of the
// file.
void CacheFile::LogJsonFailure(std::string_view failureText, const std::string& name, const std::exception_ptr& error) {
  CacheFileLog().Error(std::string(failureText) + name + "', Message: " + sys::ExceptionMessage(Json::WithoutInputText(error)));
}

}  // namespace TovelGames::Framework::Core::Caching
