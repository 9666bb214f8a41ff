#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Base/Exception.h"
#include "CrashKill/tests/KillTestSupport.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalReader.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"

namespace Plovix::CrashKill {
namespace {

using TovelGames::Framework::Core::Crypto::CryptographicException;
using TovelGames::Framework::Core::File::EncryptedLocalReader;
using TovelGames::Framework::Core::File::EncryptedLocalWriter;

constexpr std::string_view kKey = "2b7e151628aed2a6abf7158809cf4f3c";
constexpr std::uint8_t kIv[16] = {0x0f, 0x0e, 0x0d, 0x0c, 0x0b, 0x0a, 0x09, 0x08,
                                  0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00};
// Records from a few bytes to several pages, so that some writes span pages.
constexpr std::size_t kRecordSize = 3'000;

// A record, a line that is no record, or the end.
struct Line {
  std::optional<std::string> record;
  bool damaged = false;
  explicit operator bool() const { return record || damaged; }
};

Line NextLine(EncryptedLocalReader& reader) {
  try {
    return {reader.ReadLine(), false};
  } catch (const sys::FormatException&) {
  } catch (const CryptographicException&) {
  }
  return {std::nullopt, true};
}

// The writer streams its records into a file it truncates when it opens (it is no atomic store), so a
// killed writer leaves the records it handed to the system: a prefix, read back exactly, where at most
// a torn last line fails as damaged data and never reads as another text.
TEST(EncryptedLineFileKillTest, AKilledWriterLeavesItsRecordsInOrderAndNoTornRecordReads) {
  stavo::testing::TemporaryFolder folder;
  const std::string path = (folder / "records").string();
  int tornTails = 0;
  const auto result = stavo::testing::RunKillRounds(
      "encrypted line file", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(4000)),
      [&](const std::function<void()>& wrote) {
        EncryptedLocalWriter writer(path, kKey, kIv);
        for (std::int64_t version = 1;; ++version) {
          writer.WriteLine(StateOf(version, kRecordSize));
          wrote();
        }
      },
      [&]() -> ::testing::AssertionResult {
        EncryptedLocalReader reader(path, kKey, kIv);
        std::int64_t records = 0;
        while (const Line line = NextLine(reader)) {
          if (line.damaged) {
            ++tornTails;
            if (NextLine(reader)) return ::testing::AssertionFailure() << "a line after the damaged one";
            break;
          }
          if (VersionOf(*line.record, kRecordSize) != records + 1) {
            return ::testing::AssertionFailure() << "record " << records + 1 << " reads as another text";
          }
          ++records;
        }
        if (records == 0) return ::testing::AssertionFailure() << "the first completed record is lost";
        return ::testing::AssertionSuccess();
      });
  ASSERT_TRUE(result.outcome);
  std::printf("encrypted line file: %d kills left a torn last line\n", tornTails);
}

}  // namespace
}  // namespace Plovix::CrashKill
