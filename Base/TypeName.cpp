#include "Base/TypeName.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace sys {

namespace {

// Namespace segments that carry no meaning in a type's full name.
constexpr std::array<std::string_view, 3> kNoiseSegments = {"(anonymous namespace)::", "{anonymous}::", "__cxx11::"};

void EraseAll(std::string& text, std::string_view segment) {
  for (auto at = text.find(segment); at != std::string::npos; at = text.find(segment, at)) text.erase(at, segment.size());
}

struct BuiltinName {
  const std::type_info& type;
  std::string name;
};

// The run-time counterpart of the TypeNameOf specialisations.
const std::array<BuiltinName, 13>& BuiltinNames() {
  static const std::array<BuiltinName, 13> names = {{
      {typeid(bool), TypeName<bool>()},
      {typeid(char), TypeName<char>()},
      {typeid(std::int8_t), TypeName<std::int8_t>()},
      {typeid(std::uint8_t), TypeName<std::uint8_t>()},
      {typeid(std::int16_t), TypeName<std::int16_t>()},
      {typeid(std::uint16_t), TypeName<std::uint16_t>()},
      {typeid(std::int32_t), TypeName<std::int32_t>()},
      {typeid(std::uint32_t), TypeName<std::uint32_t>()},
      {typeid(std::int64_t), TypeName<std::int64_t>()},
      {typeid(std::uint64_t), TypeName<std::uint64_t>()},
      {typeid(float), TypeName<float>()},
      {typeid(double), TypeName<double>()},
      {typeid(std::string), TypeName<std::string>()},
  }};
  return names;
}

}  // namespace

std::string DottedName(std::string_view qualifiedName) {
  std::string name(qualifiedName);
  for (auto segment : kNoiseSegments) EraseAll(name, segment);
  std::string dotted;
  dotted.reserve(name.size() + 8);
  for (std::size_t i = 0; i < name.size(); ++i) {
    // This library is the class library: its types carry the class library's namespace.
    const bool segmentStart = i == 0 || name[i - 1] == '<' || name[i - 1] == ' ' || name[i - 1] == ',';
    if (segmentStart && name.compare(i, 5, "sys::") == 0) {
      dotted += "System.";
      i += 4;
    } else if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string TypeName(const std::type_info& type) {
  for (const auto& builtin : BuiltinNames()) {
    if (builtin.type == type) return builtin.name;
  }
  // Demangling takes microseconds, and the same few types are named again and again in class names
  // and log lines: each is worked out once. Never destroyed, as threads may still log while the
  // process ends.
  static std::mutex& mutex = *new std::mutex;
  static auto& known = *new std::unordered_map<std::type_index, std::string>;
  {
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(type); found != known.end()) return found->second;
  }
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = DottedName(status == 0 && demangled ? std::string_view(demangled.get()) : std::string_view(type.name()));
  const std::lock_guard lock(mutex);
  return known.try_emplace(type, std::move(name)).first->second;
}

}  // namespace sys
