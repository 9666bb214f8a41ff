/*
 * Collects the return addresses of the calling thread, has glibc turn them into symbol strings,
 * and cuts each down to a readable function name. At most kMaxFrames frames are read, so the
 * outermost ones of a deeper stack are left out.
 */
#include "Base/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace sys {

namespace {

constexpr int kMaxFrames = 64;

// The demangler and backtrace_symbols both return malloc memory, which must go back through free,
// not delete.
struct FreeDeleter {
  void operator()(void* memory) const { std::free(memory); }
};

// backtrace_symbols writes "module(mangled+0x1f) [0x4011d6]"; the function is the part in parentheses.
std::string FunctionOf(std::string_view symbol) {
  const auto open = symbol.find('(');
  const auto end = symbol.find_first_of("+)", open);
  // A symbol without a name, such as "module(+0x1f)", is returned whole, so the frame still shows
  // its module and offset.
  if (open == std::string_view::npos || end == std::string_view::npos || end == open + 1) return std::string(symbol);
  const std::string mangled(symbol.substr(open + 1, end - open - 1));
  int status = 0;
  std::unique_ptr<char, FreeDeleter> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status));
  // Plain C names such as "main" do not demangle and are given as they are.
  return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

}  // namespace

std::string CaptureStackTrace(int skipFrames) {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  const int first = 1 + skipFrames;
  // With 10 frames and skipFrames 2, first is 3 and seven lines follow; skipping the whole stack
  // gives an empty text.
  if (count <= first) return {};
  // The strings live in the same block as the pointer array, so this one free releases them all.
  std::unique_ptr<char*, FreeDeleter> symbols(backtrace_symbols(frames + first, count - first));
  if (!symbols) return {};
  std::string trace;
  for (int i = 0; i < count - first; ++i) {
    if (!trace.empty()) trace += '\n';
    trace += "   at ";
    trace += FunctionOf(symbols.get()[i]);
  }
  return trace;
}

}  // namespace sys
