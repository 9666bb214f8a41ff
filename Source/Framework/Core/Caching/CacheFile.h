#pragma once
// One named file of the cache, "_tcache_" + the sanitised name (+ "_prmnt" when permanent) in the
// cache folder. Reads, writes and their results are those of IFileSystem; writes are atomic with
// CacheOptions::AtomicSave.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Tasks/Task.h"
#include "Source/Framework/Core/Caching/CacheOptions.h"
#include "Source/Framework/Core/File/IFileSystem.h"
#include "Source/Framework/Core/Json/JsonConvert.h"

namespace TovelGames::Framework::Core::Caching {

class CacheState;

class CacheFile {
 public:
  // Refuses (sys::ArgumentException) an empty or white-space-only name and one ending in "_prmnt";
  // then initialises the cache, which may throw (see CacheState::Initialize).
  CacheFile(std::string name, CacheOptions cacheOptions, CacheState& cache);

  // The disk name of a cache file: every run of characters other than ASCII letters, digits, ".", "_"
  // and "-" becomes one "_".
  static std::string FileNameFor(std::string_view name, CacheOptions cacheOptions);

  const std::string& Name() const { return name_; }
  const std::string& CachePath() const { return cachePath_; }

  bool Exists();
  std::optional<std::string> ReadAllText();
  std::optional<std::vector<std::string>> ReadAllLines();
  std::optional<Core::File::Bytes> ReadAllBytes();
  std::unique_ptr<Core::File::LineSequence> ReadLines();
  sys::Task<std::optional<std::string>> ReadAllTextAsync();
  sys::Task<std::optional<std::vector<std::string>>> ReadAllLinesAsync();
  sys::Task<std::optional<Core::File::Bytes>> ReadAllBytesAsync();
  std::unique_ptr<std::istream> CreateReadStream();
  std::unique_ptr<std::ostream> CreateWriteStream();

  bool WriteAllText(std::string_view content);
  bool WriteAllLines(const std::vector<std::string>& content);
  bool WriteAllBytes(std::span<const std::uint8_t> content);
  sys::Task<bool> WriteAllTextAsync(std::string content);
  sys::Task<bool> WriteAllLinesAsync(std::vector<std::string> content);
  sys::Task<bool> WriteAllBytesAsync(Core::File::Bytes content);
  void Delete();

  // None for a missing or empty file, and (logged at Error) for text that does not parse into a T.
  template <class T>
  std::optional<T> ReadJson() {
    return ParseJson<T>(name_, ReadAllText());
  }
  template <class T>
  sys::Task<std::optional<T>> ReadJsonAsync() {
    return ReadAllTextAsync().ContinueWith([name = name_](const sys::Task<std::optional<std::string>>& read) {
      return ParseJson<T>(name, read.Result());
    });
  }

  // Writes the JSON text of the value; false when it cannot be serialised (logged, nothing written)
  // or written.
  template <class T>
  bool WriteJson(const T& value) {
    const std::optional<std::string> text = SerializeJson(value);
    return text && WriteAllText(*text);
  }
  // The value is serialised at once, on the calling thread.
  template <class T>
  sys::Task<bool> WriteJsonAsync(const T& value) {
    std::optional<std::string> text = SerializeJson(value);
    return text ? WriteAllTextAsync(std::move(*text)) : sys::Task<>::FromResult(false);
  }

 private:
  template <class T>
  static std::optional<T> ParseJson(const std::string& name, const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    Json::JsonConversion<T> conversion = Json::TryDeserialize<T>(*text);
    if (conversion.error) LogJsonFailure("Deserialization of Json has failed for cache: '", name, conversion.error);
    return std::move(conversion.value);
  }
  template <class T>
  std::optional<std::string> SerializeJson(const T& value) const {
    Json::JsonConversion<std::string> conversion = Json::TrySerialize(value);
    if (conversion.error) LogJsonFailure("Serialization of Object has failed for cache: '", name_, conversion.error);
    return std::move(conversion.value);
  }
  static void LogJsonFailure(std::string_view failureText, const std::string& name, const std::exception_ptr& error);
  bool UseAtomic() const { return HasFlag(cacheOptions_, CacheOptions::AtomicSave); }

  std::string name_;
  std::string cachePath_;
  CacheOptions cacheOptions_;
  std::shared_ptr<Core::File::IFileSystem> fileSystem_;
};

}  // namespace TovelGames::Framework::Core::Caching
