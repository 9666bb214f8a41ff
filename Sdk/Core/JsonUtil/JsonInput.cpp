#include "Sdk/Core/JsonUtil/JsonInput.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "Base/Exception.h"
#include "Base/Sanitizers.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil::detail {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Positions up to two past the end (a backslash that ends the text) stay within 32 bits.
constexpr std::size_t kMaxSize = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - JsonInput::kPadding);

void CheckSize(std::size_t size, std::size_t limit) {
  if (size > limit) throw sys::ArgumentException("The text is too long for 32-bit positions. (Parameter 'text')");
}

// The first byte above 0x7F, the size when there is none; most text is ASCII, read 32 bytes at a time.
std::size_t FindNonAscii(std::string_view text) {
  const char* data = text.data();
  std::size_t at = 0;
  for (; at + 32 <= text.size(); at += 32) {
    std::uint64_t words[4];
    std::memcpy(words, data + at, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
  }
  for (; at < text.size(); ++at) {
    if (static_cast<unsigned char>(data[at]) >= 0x80) return at;
  }
  return text.size();
}

std::int32_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  return lead < 0xF0 ? 3 : 4;
}

char32_t DecodeFour(const unsigned char* bytes) {
  return (static_cast<char32_t>(bytes[0] & 0x07) << 18) | (static_cast<char32_t>(bytes[1] & 0x3F) << 12) |
         (static_cast<char32_t>(bytes[2] & 0x3F) << 6) | static_cast<char32_t>(bytes[3] & 0x3F);
}

// The memory of the last text a thread let go, kept for the next text it reads, so that reading one
// answer after another allocates nothing. Where the caller has just freed many small blocks (the values
// made from the last answer), the allocator merges them all before it hands out a block of a few
// kilobytes, which costs more than reading a small document; and once large value trees have been freed,
// a fresh block of a hundred kilobytes or more (an analytics batch of 500 events is 160 KB) costs as much
// as reading it. So at most one block of up to 256 KiB a thread, taken again only by a text that fills
// about half of it or more, and freed when the thread ends (a text let go after that is freed at once);
// none in the sanitized builds, which are to see every allocation.
constexpr bool kKeepMemory = !sys::kMemorySanitized;
constexpr std::size_t kMaxKept = 256 * 1024;

struct KeptMemory {
  void* memory = nullptr;
  std::size_t capacity = 0;
  bool threadEnded = false;
};
thread_local KeptMemory kept;

// Frees the kept block when its thread ends; made with the first block a thread keeps.
struct KeptMemoryRelease {
  ~KeptMemoryRelease() {
    ::operator delete(kept.memory);
    kept.memory = nullptr;
    kept.threadEnded = true;
  }
};
thread_local KeptMemoryRelease keptRelease;

void* TakeMemory(std::size_t needed, std::size_t& capacity) {
  // A kept block much larger than the text would stay taken for nothing as long as the text lives.
  if (kKeepMemory && kept.memory != nullptr && kept.capacity >= needed && kept.capacity <= 2 * needed + 4096) {
    capacity = kept.capacity;
    return std::exchange(kept.memory, nullptr);
  }
  capacity = needed;
  return ::operator new(needed);
}

void GiveBackMemory(void* memory, std::size_t capacity) {
  if (kKeepMemory && capacity <= kMaxKept && !kept.threadEnded) {
    static_cast<void>(&keptRelease);  // registers the release at the thread's end
    ::operator delete(kept.memory);
    kept.memory = memory;
    kept.capacity = capacity;
    return;
  }
  ::operator delete(memory);
}

}  // namespace

JsonLend* JsonLend::Create(const JsonInput* input) {
  input->Retain();
  return new JsonLend(input, false);
}

void JsonLend::Finish() {
  const JsonInput* input = input_;
  // The first reader's lend lives in the text's own memory, which the release may free.
  if (!embedded_) delete this;
  input->Release();
}

JsonInput* JsonInput::Allocate(std::int32_t size, std::int32_t firstNonAscii, std::int32_t unitCount, bool utf8) {
  std::size_t capacity = 0;
  void* memory = TakeMemory(sizeof(JsonInput) + static_cast<std::size_t>(size) + kPadding, capacity);
  char* bytes = static_cast<char*>(memory) + sizeof(JsonInput);
  auto* input = new (memory) JsonInput(bytes, capacity, size, firstNonAscii, unitCount, utf8);
  char* padding = input->MutableBytes() + size;
  std::memset(padding, 0, kPadding);
  padding[0] = '"';
  padding[1] = '"';
  return input;
}

void JsonInput::Destroy(const JsonInput* input) {
  const std::size_t capacity = input->capacity_;
  input->~JsonInput();
  GiveBackMemory(const_cast<JsonInput*>(input), capacity);
}

JsonLend* JsonInput::FromUtf8(std::string_view text) {
  CheckSize(text.size(), kMaxSize);
  std::size_t firstNonAscii = FindNonAscii(text);
  std::string wellFormed;
  if (firstNonAscii < text.size() && !sys::IsValidUtf8(text.substr(firstNonAscii))) {
    // The UTF-16 conversion reads each ill-formed part as U+FFFD; the bytes say so from the start.
    wellFormed = sys::ToWellFormedUtf8(text);
    text = wellFormed;
    CheckSize(text.size(), kMaxSize);
  }
  const auto size = static_cast<std::int32_t>(text.size());
  JsonInput* input = Allocate(size, static_cast<std::int32_t>(firstNonAscii), size, true);
  std::memcpy(input->MutableBytes(), text.data(), text.size());
  input->unitCount_ = input->UnitsBefore(size);
  return &input->lend_;
}

JsonLend* JsonInput::FromUtf16(std::shared_ptr<const std::u16string> text) {
  const std::u16string& units = *text;
  CheckSize(units.size(), static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
  std::size_t size = 0;
  std::size_t firstNonAscii = 0;
  bool ascii = true;
  bool surrogates = false;
  for (const char16_t unit : units) {
    if (unit >= 0x80 && ascii) {
      ascii = false;
      firstNonAscii = size;
    }
    surrogates = surrogates || (unit >= 0xD800 && unit <= 0xDFFF);
    size += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
  }
  if (ascii) firstNonAscii = size;
  CheckSize(size, kMaxSize);
  JsonInput* input = Allocate(static_cast<std::int32_t>(size), static_cast<std::int32_t>(firstNonAscii),
                              static_cast<std::int32_t>(units.size()), !surrogates);
  auto* out = reinterpret_cast<unsigned char*>(input->MutableBytes());
  for (const char16_t unit : units) {
    if (unit < 0x80) {
      *out++ = static_cast<unsigned char>(unit);
    } else if (unit < 0x800) {
      *out++ = static_cast<unsigned char>(0xC0 | (unit >> 6));
      *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    } else {
      *out++ = static_cast<unsigned char>(0xE0 | (unit >> 12));
      *out++ = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3F));
      *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    }
  }
  input->utf16_ = std::move(text);
  return &input->lend_;
}

std::int32_t JsonInput::CountUnits(std::int32_t from, std::int32_t to) const {
  std::int32_t units = 0;
  if (from < firstNonAscii_) {
    units = std::min(to, firstNonAscii_) - from;
    from = firstNonAscii_;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(Bytes());
  for (std::int32_t at = from; at < to; ++at) {
    const unsigned char byte = bytes[at];
    units += ((byte & 0xC0) != 0x80 ? 1 : 0) + (byte >= 0xF0 ? 1 : 0);
  }
  return units;
}

std::int32_t JsonInput::PositionOfUnit(std::int32_t unit) const {
  if (unit <= firstNonAscii_) return unit;
  const auto* bytes = reinterpret_cast<const unsigned char*>(Bytes());
  std::int32_t at = firstNonAscii_;
  for (std::int32_t units = firstNonAscii_; at < size_ && units < unit;) {
    const std::int32_t length = SequenceLength(bytes[at]);
    if (length == 4 && units + 1 == unit) return at + 2;  // between the halves of the pair
    units += length == 4 ? 2 : 1;
    at += length;
  }
  return at;
}

char16_t JsonInput::UnitAt(std::int32_t position, std::int32_t& next) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(Bytes()) + position;
  const unsigned char lead = bytes[0];
  if (lead < 0x80) {
    next = position + 1;
    return lead;
  }
  if ((lead & 0xC0) == 0x80) {  // after the high surrogate of the sequence two bytes back
    next = position + 2;
    return static_cast<char16_t>(0xDC00 + ((DecodeFour(bytes - 2) - 0x10000) & 0x3FF));
  }
  if (lead < 0xE0) {
    next = position + 2;
    return static_cast<char16_t>(((lead & 0x1F) << 6) | (bytes[1] & 0x3F));
  }
  if (lead < 0xF0) {
    next = position + 3;
    return static_cast<char16_t>(((lead & 0x0F) << 12) | ((bytes[1] & 0x3F) << 6) | (bytes[2] & 0x3F));
  }
  next = position + 2;
  return static_cast<char16_t>(0xD800 + ((DecodeFour(bytes) - 0x10000) >> 10));
}

std::string JsonInput::WholeUtf8() const {
  return utf8_ ? std::string(Bytes(), static_cast<std::size_t>(size_)) : sys::ToUtf8(*Utf16());
}

const std::shared_ptr<const std::u16string>& JsonInput::Utf16() const {
  std::call_once(utf16Once_, [this] {
    if (!utf16_) utf16_ = std::make_shared<const std::u16string>(sys::ToUtf16(std::string_view(Bytes(), size_)));
  });
  return utf16_;
}

}  // namespace Qalvi::Core::JsonUtil::detail
