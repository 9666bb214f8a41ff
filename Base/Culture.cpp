/*
 * Keeps one culture for the whole process; both accessors copy it under the same mutex, so a
 * reader cannot see a half-written pair of strings.
 */
#include "Base/Culture.h"

#include <mutex>

namespace sys {
namespace {

std::mutex& CultureMutex() {
  static std::mutex mutex;
  return mutex;
}

CultureInfo& Current() {
  static CultureInfo culture = CultureInfo::InvariantCulture();
  return culture;
}

}  // namespace

CultureInfo CultureInfo::CurrentCulture() {
  std::lock_guard lock(CultureMutex());
  return Current();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
  std::lock_guard lock(CultureMutex());
  Current() = culture;
}

}  // namespace sys
