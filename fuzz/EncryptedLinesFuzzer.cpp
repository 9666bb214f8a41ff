// The encrypted line reader over a fuzzed file, and the record cipher over fuzzed records, with a
// fixed key and IV. A record the reader returns is UTF-8 text that encrypts and decrypts to itself; a
// line that is no record fails with a format or cryptographic error, never anything else.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Engine/Storage/DurableFile.h"
#include "Source/Framework/Core/Crypto/CryptographicException.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalReader.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"
#include "Source/Framework/Core/File/LocalFileReader.h"
#include "Base/WhiteSpace.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using TovelGames::Framework::Core::Crypto::CryptographicException;
using TovelGames::Framework::Core::Crypto::RijndaelConverter;
using TovelGames::Framework::Core::File::EncryptedLocalReader;
using TovelGames::Framework::Core::File::EncryptedLocalWriter;
using sys::IsEmptyOrWhiteSpace;
using TovelGames::Framework::Core::File::LocalFileReader;

constexpr std::string_view kKey = "2b7e151628aed2a6abf7158809cf4f3c";
constexpr std::uint8_t kIv[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                  0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};

RijndaelConverter& Converter() {
  static RijndaelConverter converter(kKey, kIv);
  return converter;
}

// The record of a line, or none when the line is no record.
std::optional<std::string> RecordOf(std::string_view line) {
  try {
    return Converter().Decrypt(line);
  } catch (const sys::FormatException&) {
  } catch (const CryptographicException&) {
  }
  return std::nullopt;
}

void CheckRecord(const std::string& record) {
  if (record.empty()) return;
  Require(sys::IsValidUtf8(record), "a record is UTF-8 text");
  Require(Converter().Decrypt(Converter().Encrypt(record)) == record, "a record encrypts and decrypts to itself");
}

void CheckPlainText(std::string_view text) {
  if (!sys::IsValidUtf8(text)) return;
  const std::string line = Converter().Encrypt(text);
  const std::string record = Converter().Decrypt(line);
  Require(record == text || (line.empty() && record.empty()), "encrypted text decrypts to itself");
}

// Line by line the reader gives what the cipher makes of each raw line, and stops at the first line
// that is no record.
void CheckReader(const std::string& path) {
  LocalFileReader raw(path);
  EncryptedLocalReader reader(path, kKey, kIv);
  std::string expectedToEnd;
  bool anyRecord = false;
  bool failed = false;
  while (const std::optional<std::string> line = raw.ReadLine()) {
    const std::optional<std::string> expected = RecordOf(*line);
    std::optional<std::string> record;
    try {
      record = reader.ReadLine();
    } catch (const sys::FormatException&) {
    } catch (const CryptographicException&) {
    }
    Require(record == expected, "the reader gives the cipher's record of each line");
    if (!record) {
      failed = true;
      break;
    }
    CheckRecord(*record);
    expectedToEnd += *record + "\n";
    anyRecord = true;
  }
  if (!failed) Require(!reader.ReadLine(), "the reader ends with the file");

  EncryptedLocalReader whole(path, kKey, kIv);
  std::optional<std::string> toEnd;
  bool threw = false;
  try {
    toEnd = whole.ReadToEnd();
  } catch (const sys::FormatException&) {
    threw = true;
  } catch (const CryptographicException&) {
    threw = true;
  }
  Require(threw == failed, "ReadToEnd fails exactly where a line fails");
  if (!failed) {
    expectedToEnd.erase(expectedToEnd.find_last_not_of('\n') + 1);
    Require(toEnd == (anyRecord ? std::optional(expectedToEnd) : std::nullopt), "ReadToEnd joins the records");
  }
}

// Records split from the input at 0x1E, written by the writer, read back as they were (a blank record
// as the empty text); a record that is not UTF-8 is refused before anything is written for it.
void CheckWriterRoundTrip(std::string_view input, const std::string& path) {
  std::vector<std::string> written;
  {
    EncryptedLocalWriter writer(path, kKey, kIv);
    for (std::size_t start = 0; start <= input.size();) {
      const std::size_t end = std::min(input.find('\x1e', start), input.size());
      const std::string record(input.substr(start, end - start));
      start = end + 1;
      try {
        writer.WriteLine(record);
      } catch (const sys::ArgumentException&) {
        Require(!sys::IsValidUtf8(record), "only text that is not UTF-8 is refused");
        continue;
      }
      written.push_back(IsEmptyOrWhiteSpace(record) ? std::string() : record);
    }
    writer.Close();
  }
  EncryptedLocalReader reader(path, kKey, kIv);
  std::vector<std::string> read;
  while (std::optional<std::string> record = reader.ReadLine()) read.push_back(std::move(*record));
  Require(read == written, "written records read back as they were");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (const std::optional<std::string> record = RecordOf(input)) CheckRecord(*record);
  CheckPlainText(input);

  const std::string path = (ScratchFolder() / "records").string();
  stavo::ReplaceFileAtomically(path, input);
  CheckReader(path);
  CheckWriterRoundTrip(input, path);
  return 0;
}
