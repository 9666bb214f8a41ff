// Encrypted line files beside two bare OpenSSL loops over the same 10,000 records of 1 KB:
// - the bare line file: one reused AES-128-CBC context, the same ISO 10126 padding, OpenSSL's Base64
//   (EVP_EncodeBlock/EVP_DecodeBlock), the lines written through one buffered stream and read back with
//   one buffered reader; it makes the same file, which each side reads back from the other (`ratio`,
//   goal ≤ 1.3);
// - the bare AES loop: encryption or decryption of each record alone, no text and no file (`aes_ratio`).
// The line file hands every line to the system as it is written, so that a killed process keeps the
// lines written before; the buffered bare stream does not, which is the one cost it leaves out.

#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Random.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalReader.h"
#include "Source/Framework/Core/Crypto/EncryptedLocalWriter.h"
#include "Source/Framework/Core/Crypto/RijndaelConverter.h"

namespace {

namespace File = TovelGames::Framework::Core::File;
using TovelGames::Framework::Core::Crypto::RijndaelConverter;

constexpr int kRecordCount = 10'000;
constexpr std::size_t kRecordSize = 1024;
constexpr std::size_t kBlock = 16;
constexpr std::string_view kKey = "2b7e151628aed2a6abf7158809cf4f3c";
constexpr std::array<std::uint8_t, kBlock> kIv = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

std::vector<std::string> Records() {
  sys::Random random(7);
  std::vector<std::string> records(kRecordCount, std::string(kRecordSize, ' '));
  for (auto& record : records) {
    for (auto& c : record) c = static_cast<char>(random.Range(33, 127));
  }
  return records;
}

std::filesystem::path BenchFile(std::string_view name) {
  return std::filesystem::temp_directory_path() /
         ("plovix-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
}

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

class CipherContext {
 public:
  CipherContext(bool encrypting, bool padded) : context_(EVP_CIPHER_CTX_new()), encrypting_(encrypting) {
    const auto key = RijndaelConverter::FromHexString(kKey);
    Require(EVP_CipherInit_ex(context_, EVP_aes_128_cbc(), nullptr, key.data(), nullptr, encrypting ? 1 : 0) == 1,
            "cipher init");
    EVP_CIPHER_CTX_set_padding(context_, padded ? 1 : 0);
  }
  ~CipherContext() { EVP_CIPHER_CTX_free(context_); }
  CipherContext(const CipherContext&) = delete;
  CipherContext& operator=(const CipherContext&) = delete;

  // Whole blocks (or OpenSSL's padding when padded) from `in` to `out`, starting from the fixed IV.
  int Run(const std::uint8_t* in, std::size_t size, std::uint8_t* out) {
    int written = 0;
    int last = 0;
    EVP_CipherInit_ex(context_, nullptr, nullptr, nullptr, kIv.data(), encrypting_ ? 1 : 0);
    EVP_CipherUpdate(context_, out, &written, in, static_cast<int>(size));
    EVP_CipherFinal_ex(context_, out + written, &last);
    return written + last;
  }

 private:
  EVP_CIPHER_CTX* context_;
  bool encrypting_;
};

// The bare AES loop as it was first measured: OpenSSL's own padding, a fresh vector per record.
class BareAes {
 public:
  explicit BareAes(bool encrypting) : context_(encrypting, true) {}

  std::vector<std::uint8_t> Run(const std::uint8_t* in, std::size_t size) {
    std::vector<std::uint8_t> out(size + kBlock);
    out.resize(static_cast<std::size_t>(context_.Run(in, size, out.data())));
    return out;
  }

 private:
  CipherContext context_;
};

// Random filler drawn from OpenSSL a pool at a time, as the line file draws it.
class PaddingPool {
 public:
  void Fill(std::uint8_t* padding, std::size_t length) {
    if (used_ + length > pool_.size()) {
      Require(RAND_bytes(pool_.data(), static_cast<int>(pool_.size())) == 1, "random padding");
      used_ = 0;
    }
    std::copy_n(pool_.begin() + static_cast<std::ptrdiff_t>(used_), length, padding);
    used_ += length;
  }

 private:
  std::array<std::uint8_t, 512> pool_{};
  std::size_t used_ = 512;
};

// The bare line file: the same lines as the encrypted line file, with buffers reused from record to
// record and the file buffered by stdio.
class BareLineFile {
 public:
  static void Write(const std::string& path, const std::vector<std::string>& records) {
    CipherContext cipher(true, false);
    std::vector<std::uint8_t> plain(kRecordSize + kBlock);
    std::vector<std::uint8_t> encrypted(plain.size());
    std::vector<std::uint8_t> line(4 * (plain.size() / 3 + 1) + 2);
    PaddingPool padding;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    Require(out != nullptr, "open for writing");
    for (const std::string& record : records) {
      const std::size_t padLength = kBlock - record.size() % kBlock;
      const std::size_t size = record.size() + padLength;
      plain.resize(size);
      std::copy(record.begin(), record.end(), plain.begin());
      padding.Fill(plain.data() + record.size(), padLength - 1);
      plain[size - 1] = static_cast<std::uint8_t>(padLength);
      cipher.Run(plain.data(), size, encrypted.data());
      const int length = EVP_EncodeBlock(line.data(), encrypted.data(), static_cast<int>(size));
      line[static_cast<std::size_t>(length)] = '\n';
      std::fwrite(line.data(), 1, static_cast<std::size_t>(length) + 1, out);
    }
    Require(std::fclose(out) == 0, "close");
  }

  // The total size of the records read back, each one a string of its own as a reader hands it out.
  static std::size_t Read(const std::string& path) {
    CipherContext cipher(false, false);
    std::vector<std::uint8_t> encrypted(kRecordSize + 2 * kBlock);
    std::vector<std::uint8_t> plain(encrypted.size());
    std::FILE* in = std::fopen(path.c_str(), "rb");
    Require(in != nullptr, "open for reading");
    char* line = nullptr;
    std::size_t capacity = 0;
    std::size_t total = 0;
    for (ssize_t length = 0; (length = ::getline(&line, &capacity, in)) > 0;) {
      if (line[length - 1] == '\n') --length;
      const auto text = reinterpret_cast<const unsigned char*>(line);
      const std::size_t decodedCapacity = static_cast<std::size_t>(length) / 4 * 3;
      if (encrypted.size() < decodedCapacity) {
        encrypted.resize(decodedCapacity);
        plain.resize(decodedCapacity);
      }
      int size = EVP_DecodeBlock(encrypted.data(), text, static_cast<int>(length));
      Require(size >= 0, "Base64");
      size -= (length > 0 && text[length - 1] == '=') + (length > 1 && text[length - 2] == '=');
      cipher.Run(encrypted.data(), static_cast<std::size_t>(size), plain.data());
      const std::size_t padLength = plain[static_cast<std::size_t>(size) - 1];
      Require(padLength >= 1 && padLength <= kBlock, "padding");
      const std::string record(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(size) - padLength);
      total += record.size();
      benchmark::DoNotOptimize(record.data());
    }
    std::free(line);
    std::fclose(in);
    return total;
  }
};

void WriteLines(const std::string& path, const std::vector<std::string>& records) {
  File::EncryptedLocalWriter writer(path, kKey, kIv);
  for (const auto& record : records) writer.WriteLine(record);
  writer.Close();
}

std::size_t ReadLines(const std::string& path) {
  File::EncryptedLocalReader reader(path, kKey, kIv);
  std::size_t total = 0;
  while (const auto record = reader.ReadLine()) total += record->size();
  return total;
}

// Each side reads the other's file back to the same records: the two make the same format.
void CheckSameFormat(const std::vector<std::string>& records) {
  const std::string path = BenchFile("format").string();
  BareLineFile::Write(path, records);
  File::EncryptedLocalReader reader(path, kKey, kIv);
  for (const auto& record : records) Require(reader.ReadLine() == record, "the line file reads the bare file");
  WriteLines(path, records);
  Require(BareLineFile::Read(path) == records.size() * kRecordSize, "the bare file reads the line file");
  std::filesystem::remove(path);
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Totals {
  double lines = 0;
  double bareFile = 0;
  double bareAes = 0;
};

void Report(benchmark::State& state, const Totals& totals) {
  const auto perIteration = [&](double seconds) {
    return benchmark::Counter(1000 * seconds / static_cast<double>(state.iterations()));
  };
  state.counters["bare_file_ms"] = perIteration(totals.bareFile);
  state.counters["bare_aes_ms"] = perIteration(totals.bareAes);
  state.counters["ratio"] = benchmark::Counter(totals.lines / totals.bareFile);
  state.counters["ratio_goal"] = benchmark::Counter(1.3);
  state.counters["aes_ratio"] = benchmark::Counter(totals.lines / totals.bareAes);
}

void EncryptedLineWriting(benchmark::State& state) {
  const std::vector<std::string> records = Records();
  CheckSameFormat(records);
  const std::string path = BenchFile("lines").string();
  const std::string barePath = BenchFile("bare-lines").string();
  Totals totals;
  // The two files take turns at going first: truncating a file at its open waits for the disk to
  // release the blocks of the file written just before, which would otherwise fall on one side alone.
  bool linesFirst = false;
  for (auto _ : state) {
    totals.bareAes += Seconds([&] {
      BareAes aes(true);
      for (const auto& record : records) {
        benchmark::DoNotOptimize(aes.Run(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
      }
    });
    double time = 0;
    const auto writeLines = [&] { time = Seconds([&] { WriteLines(path, records); }); };
    if (linesFirst) writeLines();
    totals.bareFile += Seconds([&] { BareLineFile::Write(barePath, records); });
    if (!linesFirst) writeLines();
    linesFirst = !linesFirst;
    totals.lines += time;
    state.SetIterationTime(time);
  }
  Report(state, totals);
  std::filesystem::remove(path);
  std::filesystem::remove(barePath);
}
BENCHMARK(EncryptedLineWriting)->UseManualTime()->Unit(benchmark::kMillisecond);

void EncryptedLineReading(benchmark::State& state) {
  const std::vector<std::string> records = Records();
  const std::string path = BenchFile("lines").string();
  WriteLines(path, records);
  std::vector<std::vector<std::uint8_t>> ciphers;
  {
    BareAes aes(true);
    for (const auto& record : records) {
      ciphers.push_back(aes.Run(reinterpret_cast<const std::uint8_t*>(record.data()), record.size()));
    }
  }
  Totals totals;
  for (auto _ : state) {
    totals.bareAes += Seconds([&] {
      BareAes aes(false);
      for (const auto& cipher : ciphers) benchmark::DoNotOptimize(aes.Run(cipher.data(), cipher.size()));
    });
    totals.bareFile += Seconds([&] { benchmark::DoNotOptimize(BareLineFile::Read(path)); });
    const double time = Seconds([&] { benchmark::DoNotOptimize(ReadLines(path)); });
    totals.lines += time;
    state.SetIterationTime(time);
  }
  Report(state, totals);
  std::filesystem::remove(path);
}
BENCHMARK(EncryptedLineReading)->UseManualTime()->Unit(benchmark::kMillisecond);

// The records' own cost without the file: Encrypt and Decrypt of every record (Base64, padding and the
// checks on read) beside the bare loop's encryption and decryption.
void EncryptedRecordFormatting(benchmark::State& state) {
  const std::vector<std::string> records = Records();
  RijndaelConverter converter(kKey, kIv);
  double lines = 0;
  double bare = 0;
  for (auto _ : state) {
    bare += Seconds([&] {
      BareAes encryptor(true);
      BareAes decryptor(false);
      for (const auto& record : records) {
        const auto cipher = encryptor.Run(reinterpret_cast<const std::uint8_t*>(record.data()), record.size());
        benchmark::DoNotOptimize(decryptor.Run(cipher.data(), cipher.size()));
      }
    });
    const double time = Seconds([&] {
      for (const auto& record : records) benchmark::DoNotOptimize(converter.Decrypt(converter.Encrypt(record)));
    });
    lines += time;
    state.SetIterationTime(time);
  }
  state.counters["bare_aes_ms"] = benchmark::Counter(1000 * bare / static_cast<double>(state.iterations()));
  state.counters["aes_ratio"] = benchmark::Counter(lines / bare);
}
BENCHMARK(EncryptedRecordFormatting)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
