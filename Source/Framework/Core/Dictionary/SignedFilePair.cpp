#include "Source/Framework/Core/Dictionary/SignedFilePair.h"

#include <fcntl.h>

#include <cstdio>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Engine/Storage/DurableFile.h"
#include "Source/Framework/Core/Crypto/CryptoExtensions.h"
#include "Source/Framework/Core/File/FileHandle.h"
#include "Source/Framework/Core/File/LocalFileReader.h"

namespace TovelGames::Framework::Core::Dictionary {
namespace {

std::string Temporary(const std::string& path) { return path + ".tmp"; }

void RenameOver(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "rename " + from + " over " + to);
  }
  stavo::SyncFileAndFolder(to);
}

}  // namespace

SignedFilePair::SignedFilePair(std::string dataPath, std::string signaturePath, std::string salt,
                               const DictionaryFileSettings& settings)
    : dataPath_(std::move(dataPath)),
      signaturePath_(std::move(signaturePath)),
      salt_(std::move(salt)),
      beforeWriteStep_(settings.beforeWriteStep),
      cipher_(settings.encryptionKey, settings.encryptionIv) {}

std::optional<TextMap> SignedFilePair::ReadFinal() { return Read(dataPath_, signaturePath_); }

std::optional<TextMap> SignedFilePair::RecoverInterruptedWrite() {
  // Both renames pending: the ".tmp" pair holds the write.
  if (std::optional<TextMap> map = TryRead(Temporary(dataPath_), Temporary(signaturePath_))) {
    RenameOver(Temporary(dataPath_), dataPath_);
    RenameOver(Temporary(signaturePath_), signaturePath_);
    return map;
  }
  // Stopped between the renames: the new data file goes with the signature ".tmp" file.
  if (std::optional<TextMap> map = TryRead(dataPath_, Temporary(signaturePath_))) {
    RenameOver(Temporary(signaturePath_), signaturePath_);
    return map;
  }
  return std::nullopt;
}

void SignedFilePair::Write(const TextMap& map) {
  const std::string json = nlohmann::ordered_json(map).dump();
  const std::string signature = Crypto::CryptoExtensions::ToMD5(salt_ + json + salt_);
  Before(WriteStep::WriteTemporaryData);
  WriteLineDurably(Temporary(dataPath_), json);
  Before(WriteStep::WriteTemporarySignature);
  WriteLineDurably(Temporary(signaturePath_), signature);
  Before(WriteStep::ReplaceData);
  RenameOver(Temporary(dataPath_), dataPath_);
  Before(WriteStep::ReplaceSignature);
  RenameOver(Temporary(signaturePath_), signaturePath_);
}

std::optional<TextMap> SignedFilePair::Read(const std::string& dataPath, const std::string& signaturePath) {
  File::LocalFileReader signatureFile(signaturePath);
  const std::optional<std::string> signatureLine = signatureFile.ReadLine();
  const std::optional<std::string> signature =
      signatureLine ? std::optional(cipher_.Decrypt(*signatureLine)) : std::nullopt;

  File::LocalFileReader dataFile(dataPath);
  TextMap map;
  std::string signedText = salt_;
  while (const std::optional<std::string> encrypted = dataFile.ReadLine()) {
    const std::string line = cipher_.Decrypt(*encrypted);
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(line);
    if (!object.is_object()) throw sys::FormatException("A dictionary data line is not a JSON object.");
    map = object.get<TextMap>();
    signedText += line;
  }
  signedText += salt_;
  if (!signature || Crypto::CryptoExtensions::ToMD5(signedText) != *signature) return std::nullopt;
  return map;
}

std::optional<TextMap> SignedFilePair::TryRead(const std::string& dataPath, const std::string& signaturePath) {
  try {
    return Read(dataPath, signaturePath);
  } catch (const std::exception&) {
    return std::nullopt;  // a torn ".tmp" file is what an interrupted write may leave
  }
}

void SignedFilePair::WriteLineDurably(const std::string& path, const std::string& line) {
  File::FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  file.Write(cipher_.Encrypt(line), "\n");
  file.Sync();
  file.Close();
}

void SignedFilePair::Before(WriteStep step) const {
  if (beforeWriteStep_) beforeWriteStep_(step);
}

}  // namespace TovelGames::Framework::Core::Dictionary
