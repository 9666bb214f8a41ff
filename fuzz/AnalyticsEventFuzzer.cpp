// The analytics SDK's stored-data readers over fuzzed input: the event JSON, the legacy buffer file, the
// backward line reader that migrates it, and the store file. An event that reads writes back to a text
// that reads to the same event; bad text is refused with a format error only; a buffer file never fails
// its reader, which keeps every line that is an event; the backward reader hands over every non-empty
// line once, newest first; a store over any pair of files opens, and what it writes it reads back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Storage/DurableFile.h"
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/Libraries/File/DictionaryFile.h"
#include "Source/Framework/Services/Analytics/SDK/TFileMigrationUtils.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Services::Analytics::SDK::BufferFile;
using TovelGames::Framework::Services::Analytics::SDK::CaptureState;
using TovelGames::Framework::Services::Analytics::SDK::Event;
using TovelGames::Framework::Services::Analytics::SDK::EventJson;
using TovelGames::Framework::Services::Analytics::SDK::TFileMigrationUtils;
using TovelGames::Framework::Services::Analytics::SDK::Libraries::AnalyticsCipher;
using TovelGames::Framework::Services::Analytics::SDK::Libraries::File::DictionaryFile;

// The files are the fuzzer's own: any key of the right form serves.
const AnalyticsCipher& Cipher() {
  static const AnalyticsCipher cipher{"00112233445566778899aabbccddeeff",
                                      {0x0f, 0x0e, 0x0d, 0x0c, 0x0b, 0x0a, 0x09, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03,
                                       0x02, 0x01, 0x00}};
  return cipher;
}

void CheckEventJson(std::string_view input) {
  Event ev;
  try {
    ev = EventJson::Deserialize(input);
  } catch (const sys::FormatException&) {
    return;
  }
  const std::string written = EventJson::Serialize(ev);
  Event reread;
  try {
    reread = EventJson::Deserialize(written);
  } catch (const sys::FormatException&) {
    Violated("what the event writer writes reads back");
  }
  Require(EventJson::Serialize(reread) == written, "an event reads back to itself");
}

void CheckBufferFile(const std::string& path) {
  const BufferFile file(path, Cipher());
  std::vector<Event> events;
  try {
    events = file.Read();
  } catch (...) {
    Violated("a buffer file's reader drops bad lines instead of failing");
  }
  Require(events.size() <= file.ReadLines().size(), "every event comes from one line");
  for (const Event& ev : events) CheckEventJson(EventJson::Serialize(ev));
}

void CheckBackwardReader(std::string_view input, const std::string& path) {
  std::vector<std::string> expected;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    if (end > start) expected.emplace(expected.begin(), input.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> handed;
  std::size_t emptyLines = 0;
  TFileMigrationUtils reader(path);
  const bool complete = reader.ReadAllLinesReverseSync([&](const std::string& line) {
    if (line.empty()) {
      ++emptyLines;
      Require(reader.Position() == 0, "an empty line is only the all-line-feed start of the file");
    } else {
      handed.push_back(line);
    }
    return CaptureState::Accept;
  });
  Require(complete, "a full read succeeds");
  Require(handed == expected, "every non-empty line is handed over once, newest first");
  Require(emptyLines <= 1, "at most one empty line is handed over");
}

// The input split at its first 0x1E: the data file, then the signature file.
void CheckStore(std::string_view input) {
  const std::string folder = ScratchFolder().string();
  const std::size_t split = std::min(input.find('\x1e'), input.size());
  stavo::ReplaceFileAtomically(ScratchFolder() / "tovel_analytics_store", input.substr(0, split));
  stavo::ReplaceFileAtomically(ScratchFolder() / "tovel_analytics_store.signature",
                               input.substr(std::min(split + 1, input.size())));
  std::string written;
  try {
    DictionaryFile store(folder, "tovel_analytics_store", "", "", Cipher());
    store.SetString("lastSessionIndex", std::string(input.substr(0, std::min<std::size_t>(split, 64))), true);
    written = store.GetString("lastSessionIndex", "");
  } catch (...) {
    Violated("a store opens and writes over any files");
  }
  const DictionaryFile reopened(folder, "tovel_analytics_store", "", "", Cipher());
  Require(reopened.GetString("lastSessionIndex", "") == written, "a store reads back what it wrote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  CheckEventJson(input);
  const std::string path = (ScratchFolder() / "tovel_analytics_buffer").string();
  stavo::ReplaceFileAtomically(path, input);
  CheckBufferFile(path);
  CheckBackwardReader(input, path);
  CheckStore(input);
  return 0;
}
