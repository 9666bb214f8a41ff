/*
 * Keeps texts in one growing block, each ended by a 0 byte, while strings hold only int32 offsets
 * into it. Filling a bundle takes two passes, first checking keys and summing sizes, then growing
 * the block once and writing, so a failed check leaves the package as it was. Merging appends the
 * other block and moves the incoming offsets by the old size. Offsets survive the block's growth,
 * which views into it do not.
 */
#include "Sdk/Localization/Package/LocPackage.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "Base/Exception.h"
#include "Base/Utf16.h"

namespace Qalvi::Content::QLocalization {

namespace {

// Offsets are int32, so a block of at most 2^31 - 1 bytes keeps the cast in WriteText in range.
constexpr std::size_t kMaxBlockSize = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Writes the text and its 0 byte at `position` of a block already grown for it; gives the offset.
std::int32_t WriteText(std::vector<std::uint8_t>& block, std::size_t& position, std::string_view text) {
  // An empty text still takes one byte, its 0, and so has an offset of its own.
  const auto offset = static_cast<std::int32_t>(position);
  std::memcpy(block.data() + position, text.data(), text.size());
  position += text.size();
  block[position++] = 0;
  return offset;
}

void GrowBlock(std::optional<std::vector<std::uint8_t>>& block, std::size_t by) {
  // The block comes into being even when it grows by 0 bytes, and its presence alone makes a later
  // Merge append rather than adopt.
  if (!block) block.emplace();
  if (block->size() + by > kMaxBlockSize) throw sys::OverflowException("The string data block outgrows its offsets.");
  block->resize(block->size() + by);
}

}  // namespace

std::string_view LocPackage::StoredText(std::int32_t offset) const {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (!StringData || offset < 0 || static_cast<std::size_t>(offset) >= StringData->size()) {
    throw sys::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  const auto* begin = reinterpret_cast<const char*>(StringData->data() + offset);
  // The search stops at the block's end, so a last text without its 0 byte is still bounded. In
  // the bytes a b 0 c d 0, offset 3 gives "cd" and offset 1 gives "b".
  const std::size_t left = StringData->size() - static_cast<std::size_t>(offset);
  const void* terminator = std::memchr(begin, 0, left);
  return {begin, terminator ? static_cast<std::size_t>(static_cast<const char*>(terminator) - begin) : left};
}

std::string LocPackage::GetString(std::int32_t offset) const { return sys::ToWellFormedUtf8(StoredText(offset)); }

std::int32_t LocPackage::AddStringData(std::string_view text) {
  std::size_t position = StringData ? StringData->size() : 0;
  GrowBlock(StringData, text.size() + 1);
  return WriteText(*StringData, position, text);
}

void LocPackage::AddStringData(
    const std::string& bundleName, const sys::OrderedMap<std::string, std::string>& strings,
    const sys::OrderedMap<std::string, std::vector<std::optional<std::string>>>& variationStrings) {
  LocBundle* bundle = Bundles.Find(bundleName);
  if (!bundle) throw sys::KeyNotFoundException("The given key '" + bundleName + "' was not present in the dictionary.");
  const auto stringOf = [bundle](const std::string& key) -> LocString& {
    LocString* string = bundle->Strings.Find(key);
    if (!string) throw sys::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    return *string;
  };

  // The total must equal what the second pass writes, as WriteText checks no bounds. A base "ab"
  // with the variations "c" and absent needs 3 + 2 + 0 = 5 bytes.
  std::size_t total = 0;
  for (const auto& [key, text] : strings) {
    stringOf(key);
    total += text.size() + 1;
  }
  for (const auto& [key, texts] : variationStrings) {
    const LocString& string = stringOf(key);
    if (!texts.empty() && (!string.Variations || string.Variations->size() < texts.size())) {
      throw sys::ArgumentOutOfRangeException("The variations of '" + key + "' are fewer than their texts.");
    }
    for (const auto& text : texts) total += text ? text->size() + 1 : 0;
  }

  std::size_t position = StringData ? StringData->size() : 0;
  GrowBlock(StringData, total);
  // Base texts go first because an absent variation copies string.Value, which must be the new
  // offset by then. A key found only in variationStrings lends the Value it already had.
  for (const auto& [key, text] : strings) stringOf(key).Value = WriteText(*StringData, position, text);
  for (const auto& [key, texts] : variationStrings) {
    LocString& string = stringOf(key);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      (*string.Variations)[i].StringValue = texts[i] ? WriteText(*StringData, position, *texts[i]) : string.Value;
    }
  }
}

void LocPackage::Merge(LocPackage&& otherPackage) {
  if (!StringData) {
    Bundles = std::move(otherPackage.Bundles);
    StringData = std::move(otherPackage.StringData);
    return;
  }
  // Taken before the insert changes it: with 10 bytes here, an incoming offset 4 becomes 14.
  const std::size_t shift = StringData->size();
  if (otherPackage.StringData) {
    if (shift + otherPackage.StringData->size() > kMaxBlockSize) {
      throw sys::OverflowException("The string data block outgrows its offsets.");
    }
    StringData->insert(StringData->end(), otherPackage.StringData->begin(), otherPackage.StringData->end());
  }
  const auto offsetShift = static_cast<std::int32_t>(shift);
  otherPackage.Bundles.ForEach([this, offsetShift](const std::string& name, LocBundle& incoming) {
    // Offsets are shifted while the strings still sit in the incoming bundle, before either path
    // below moves them away.
    incoming.Strings.ForEach([offsetShift](const std::string&, LocString& string) {
      string.Value += offsetShift;
      if (string.Variations) {
        for (auto& variation : *string.Variations) variation.StringValue += offsetShift;
      }
    });
    LocBundle* existing = Bundles.Find(name);
    if (!existing) {
      Bundles.Set(name, std::move(incoming));
      return;
    }
    // The text of a replaced string stays in the block, so merging never shrinks it.
    incoming.Strings.ForEach([existing](const std::string& key, LocString& string) {
      existing->Strings.Set(key, std::move(string));
    });
    if (incoming.Comments) {
      if (!existing->Comments) existing->Comments.emplace();
      incoming.Comments->ForEach([existing](const std::string& key, LocTranslatorAttributes& note) {
        existing->Comments->Set(key, std::move(note));
      });
    }
  });
  otherPackage.Bundles.Clear();
  otherPackage.StringData.reset();
}

}  // namespace Qalvi::Content::QLocalization
