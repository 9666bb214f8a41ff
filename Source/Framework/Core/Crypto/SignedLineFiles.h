#pragma once
// A data file of encrypted lines and its signature file (one encrypted line: MD5 of salt + the data
// lines' plain texts + salt), each with a ".tmp" twin while a write is under way. A write replaces the
// pair so that a crash at any point leaves a pair that verifies.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Crypto/RecordCipher.h"

namespace TovelGames::Framework::Core::Crypto {

// The steps of a write, in order, as a fault injector sees them.
enum class WriteStep {
  WriteTemporaryData,       // the data ".tmp" file is about to be written
  WriteTemporarySignature,  // the signature ".tmp" file is about to be written
  ReplaceData,              // the data ".tmp" file is about to be renamed over the data file
  ReplaceSignature,         // the signature ".tmp" file is about to be renamed over the signature file
};

class SignedLineFiles {
 public:
  using Lines = std::vector<std::string>;

  // The cipher as in RecordCipher. `beforeWriteStep` is called before each step of a write; a throw
  // there fails the write at that step (tests).
  SignedLineFiles(std::string dataPath, std::string signaturePath, std::string salt, std::string_view hexKey,
                  std::span<const std::uint8_t> iv, std::function<void(WriteStep)> beforeWriteStep = {});

  const std::string& DataPath() const { return dataPath_; }

  // The plain lines of the final pair when it verifies; none when it does not (a missing file reads
  // as no lines). Unreadable files throw.
  std::optional<Lines> ReadFinal();
  // The lines an interrupted write left in the ".tmp" files, which then become the final pair; none
  // when they do not verify or are not `usable`, and then no file changes. Never throws for unreadable
  // files; a failed rename throws.
  std::optional<Lines> RecoverInterruptedWrite(const std::function<bool(const Lines&)>& usable = {});

  // Writes both ".tmp" files to the device, then renames each over its final file, data first. Throws
  // on failure, leaving the ".tmp" files for the next load.
  void Write(const Lines& lines);
  // Both final files exist and neither ".tmp" twin does: no write is under way or was cut short.
  bool Settled() const;

  // Keeps the final files that exist beside themselves under one free aside suffix (see
  // Engine/Storage/AsideCopies.h) and answers it; empty when neither file exists. Throws when a
  // rename fails.
  std::string MoveFinalPairAside();
  // Deletes both files of a pair, their ".tmp" twins and the copies kept aside; needs no cipher.
  // Never throws.
  static void DeleteAll(const std::string& dataPath, const std::string& signaturePath);

 private:
  std::optional<Lines> Read(const std::string& dataPath, const std::string& signaturePath);
  std::optional<Lines> TryRead(const std::string& dataPath, const std::string& signaturePath,
                               const std::function<bool(const Lines&)>& usable);
  void WriteLinesDurably(const std::string& path, const Lines& lines);
  std::string Signature(const Lines& lines) const;
  void Before(WriteStep step) const;

  std::string dataPath_;
  std::string signaturePath_;
  std::string salt_;
  std::function<void(WriteStep)> beforeWriteStep_;
  RecordCipher cipher_;
};

}  // namespace TovelGames::Framework::Core::Crypto
