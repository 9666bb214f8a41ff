// The batched job storage's reader over fuzzed batch files: whatever a file holds, loading never
// throws, hands on only lines that pass the line rules, split at their last comma, keeps at most the
// queue limit, counts every line's bytes, and deletes the file it read unless it is kept.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Utf16.h"
#include "Sdk/Core/FileSystem/FileSystemInMemory.h"
#include "Sdk/Services/Common/Jobs/FileJobLoader.h"
#include "Sdk/Services/Common/Jobs/SerializedJobLine.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
namespace Jobs = Qalvi::Qdk::Services::Common;

// The bytes a reader counts for `content`: each line without its "\r", plus one for its "\n".
std::int64_t LineBytes(const std::string& content) {
  std::int64_t bytes = 0;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::size_t length = end - start;
    if (length > 0 && content[end - 1] == '\r') --length;
    bytes += static_cast<std::int64_t>(length) + 1;
    start = end + 1;
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = (SilenceConsole(), true);
  (void)silenced;
  FuzzedDataProvider input(data, size);
  const std::int32_t maxQueuedJobs = input.ConsumeIntegralInRange<std::int32_t>(0, 8);
  const bool keep = input.ConsumeBool();
  const std::string content = input.ConsumeRemainingBytesAsString();

  Qalvi::Core::Util::FileSystemInMemory files;
  files.Directory().CreateDirectory("/jobs");
  files.File().WriteAllText("/jobs/batch1.txt", content);

  std::vector<std::string> handed;
  std::int64_t usedStorage = 0;
  const Jobs::FileJobLoader loader(files, maxQueuedJobs);
  loader.Load(
      "/jobs/batch1.txt", keep,
      [&](std::string_view before, std::string_view after) {
        handed.push_back(std::string(before).append(",").append(after));
      },
      usedStorage);

  Require(handed.size() <= static_cast<std::size_t>(maxQueuedJobs), "at most the queue limit is loaded");
  for (const std::string& line : handed) {
    Require(!Jobs::SerializedJobLine::Invalidity(line).has_value(), "only valid lines are handed on");
    Require(line.find('\n') == std::string::npos, "a handed line is one line");
  }
  const std::int64_t bytes = LineBytes(content);
  Require(usedStorage == (keep ? bytes : bytes - static_cast<std::int64_t>(content.size())),
          "every line read is counted, and a deleted file's size taken off");
  Require(files.File().Exists("/jobs/batch1.txt") == keep, "a file read to its end is deleted unless kept");

  const std::size_t units = content.size() % 40;
  const std::string_view prefix = Jobs::SerializedJobLine::Prefix(content, units);
  Require(std::string_view(content).starts_with(prefix) && sys::Utf16Length(prefix) <= units,
          "a cut keeps a start within its length");
  return 0;
}
