/*
 * Stores a list of text lines encrypted, with a salted MD5 in a second file that must match before
 * the lines are handed back. Write fills both temporary files before renaming either, so
 * RecoverInterruptedWrite can finish a write that stopped halfway by testing which combination of
 * files verifies. Read does the checking for both the final pair and recovery; TryRead wraps it so
 * that damage counts as "no lines" instead of an exception.
 */
#include "Source/Framework/Core/Crypto/SignedLineFiles.h"

#include <fcntl.h>

#include <filesystem>
#include <utility>

#include "Engine/Storage/AsideCopies.h"
#include "Engine/Storage/DurableFile.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/File/FileHandle.h"
#include "Source/Framework/Core/File/LocalFileReader.h"

namespace TovelGames::Framework::Core::Crypto {
namespace {

// A sibling in the same folder, so the later rename does not cross file systems.
std::string Temporary(const std::string& path) { return path + ".tmp"; }

}  // namespace

SignedLineFiles::SignedLineFiles(std::string dataPath, std::string signaturePath, std::string salt,
                                 std::string_view hexKey, std::span<const std::uint8_t> iv,
                                 std::function<void(WriteStep)> beforeWriteStep)
    : dataPath_(std::move(dataPath)),
      signaturePath_(std::move(signaturePath)),
      salt_(std::move(salt)),
      beforeWriteStep_(std::move(beforeWriteStep)),
      cipher_(hexKey, iv) {}

std::optional<SignedLineFiles::Lines> SignedLineFiles::ReadFinal() { return Read(dataPath_, signaturePath_); }

// The error_code overloads make a check that fails count as "does not exist" instead of throwing.
bool SignedLineFiles::Settled() const {
  std::error_code ignored;
  return std::filesystem::exists(dataPath_, ignored) && std::filesystem::exists(signaturePath_, ignored) &&
         !std::filesystem::exists(Temporary(dataPath_), ignored) &&
         !std::filesystem::exists(Temporary(signaturePath_), ignored);
}

std::optional<SignedLineFiles::Lines> SignedLineFiles::RecoverInterruptedWrite(
    const std::function<bool(const Lines&)>& usable) {
  // Both renames pending: the ".tmp" pair holds the write.
  if (std::optional<Lines> lines = TryRead(Temporary(dataPath_), Temporary(signaturePath_), usable)) {
    // Data goes first, as in Write: a stop after this line leaves the state that the second case
    // below recognises.
    stavo::RenameDurably(Temporary(dataPath_), dataPath_);
    stavo::RenameDurably(Temporary(signaturePath_), signaturePath_);
    return lines;
  }
  // Stopped between the renames: the new data file goes with the signature ".tmp" file.
  if (std::optional<Lines> lines = TryRead(dataPath_, Temporary(signaturePath_), usable)) {
    stavo::RenameDurably(Temporary(signaturePath_), signaturePath_);
    return lines;
  }
  // Neither combination verified, for example after a stop while the data ".tmp" file was being
  // written; the final pair has not been touched.
  return std::nullopt;
}

void SignedLineFiles::Write(const Lines& lines) {
  // Computed from the plain lines before any file changes. After ReplaceData the new data file
  // matches only the signature ".tmp" file, and after ReplaceSignature the final pair matches
  // again. Renaming before both ".tmp" files are complete would leave a moment with no matching
  // pair.
  const std::string signature = Signature(lines);
  Before(WriteStep::WriteTemporaryData);
  WriteLinesDurably(Temporary(dataPath_), lines);
  Before(WriteStep::WriteTemporarySignature);
  WriteLinesDurably(Temporary(signaturePath_), {signature});
  Before(WriteStep::ReplaceData);
  stavo::RenameFlushedDurably(Temporary(dataPath_), dataPath_);
  Before(WriteStep::ReplaceSignature);
  stavo::RenameFlushedDurably(Temporary(signaturePath_), signaturePath_);
}

std::string SignedLineFiles::MoveFinalPairAside() {
  std::error_code error;
  const bool hasData = std::filesystem::exists(dataPath_, error);
  const bool hasSignature = std::filesystem::exists(signaturePath_, error);
  if (!hasData && !hasSignature) return {};
  // Chosen against both paths, so that one suffix is free for both and the two copies can be
  // matched later.
  const std::string suffix = stavo::FreeAsideSuffix({dataPath_, signaturePath_});
  if (hasData) stavo::RenameDurably(dataPath_, dataPath_ + suffix);
  if (hasSignature) stavo::RenameDurably(signaturePath_, signaturePath_ + suffix);
  return suffix;
}

void SignedLineFiles::DeleteAll(const std::string& dataPath, const std::string& signaturePath) {
  // Errors are dropped for each removal, so one file that is missing or cannot be deleted does not
  // stop the rest.
  for (const std::string& path : {dataPath, signaturePath}) {
    std::error_code error;
    std::filesystem::remove(path, error);
    std::filesystem::remove(Temporary(path), error);
    stavo::RemoveAsideCopies(path);
  }
}

std::optional<SignedLineFiles::Lines> SignedLineFiles::Read(const std::string& dataPath,
                                                            const std::string& signaturePath) {
  File::LocalFileReader signatureFile(signaturePath);
  const std::optional<std::string> signatureLine = signatureFile.ReadLine();
  const std::optional<std::string> signature =
      signatureLine ? std::optional(cipher_.Decrypt(*signatureLine)) : std::nullopt;

  File::LocalFileReader dataFile(dataPath);
  Lines lines;
  while (const std::optional<std::string> encrypted = dataFile.ReadLine()) lines.push_back(cipher_.Decrypt(*encrypted));
  // Without a signature line nothing verifies, not even an empty data file. With one, a missing
  // data file verifies only if the signature was made over no lines.
  if (!signature || Signature(lines) != *signature) return std::nullopt;
  return lines;
}

std::optional<SignedLineFiles::Lines> SignedLineFiles::TryRead(const std::string& dataPath,
                                                               const std::string& signaturePath,
                                                               const std::function<bool(const Lines&)>& usable) {
  try {
    std::optional<Lines> lines = Read(dataPath, signaturePath);
    // `usable` sees only lines whose signature matched; an empty function accepts them all.
    if (lines && usable && !usable(*lines)) return std::nullopt;
    return lines;
  } catch (const std::exception&) {
    return std::nullopt;  // a torn ".tmp" file is what an interrupted write may leave
  }
}

void SignedLineFiles::WriteLinesDurably(const std::string& path, const Lines& lines) {
  // O_TRUNC drops what an earlier failed attempt left under this name. Sync comes before Close
  // because the caller's renames rely on the contents having reached the device.
  File::FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  for (const std::string& line : lines) file.Write(cipher_.Encrypt(line), "\n");
  file.Sync();
  file.Close();
}

// With salt "s" and lines "a" and "b" the hashed text is "sabs". Line order matters, and the plain
// text is hashed, so the random filler in the cipher text does not change the signature.
std::string SignedLineFiles::Signature(const Lines& lines) const {
  std::string signedText = salt_;
  for (const std::string& line : lines) signedText += line;
  signedText += salt_;
  return CryptoExtensions::ToMD5(signedText);
}

void SignedLineFiles::Before(WriteStep step) const {
  if (beforeWriteStep_) beforeWriteStep_(step);
}

}  // namespace TovelGames::Framework::Core::Crypto
