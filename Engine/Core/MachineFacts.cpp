/*
 * Keeps one process-wide, read-only set of machine facts behind a mutex. The first Facts call
 * fills the slot, and callers share ownership of the set, so one they already hold survives a
 * replacement. Each ScopedMachineFacts keeps the set it displaced and puts it back, so nested
 * scopes must end in reverse order.
 */
#include "Engine/Core/MachineFacts.h"

#include <mutex>
#include <utility>

namespace stavo {
namespace {

std::mutex& FactsMutex() {
  static std::mutex mutex;
  return mutex;
}

// Null until first asked.
std::shared_ptr<const MachineFacts>& FactsSlot() {
  static std::shared_ptr<const MachineFacts> facts;
  return facts;
}

}  // namespace

std::string_view OperatingSystemFamilyName(OperatingSystemFamily family) {
  switch (family) {
    case OperatingSystemFamily::MacOSX:
      return "MacOSX";
    case OperatingSystemFamily::Windows:
      return "Windows";
    case OperatingSystemFamily::Linux:
      return "Linux";
    case OperatingSystemFamily::Other:
      break;
  }
  return "Other";
}

std::shared_ptr<const MachineFacts> Machine::Facts() {
  std::lock_guard lock(FactsMutex());
  auto& facts = FactsSlot();
  if (!facts) facts = std::make_shared<const MachineFacts>(ReadThisMachine());
  return facts;
}

std::shared_ptr<const MachineFacts> Machine::Replace(std::shared_ptr<const MachineFacts> facts) {
  std::lock_guard lock(FactsMutex());
  // Returns null if nothing has asked for the facts yet; putting that null back makes the next
  // Facts call read the machine.
  return std::exchange(FactsSlot(), std::move(facts));
}

ScopedMachineFacts::ScopedMachineFacts(MachineFacts facts)
    : previous_(Machine::Replace(std::make_shared<const MachineFacts>(std::move(facts)))) {}

ScopedMachineFacts::~ScopedMachineFacts() { Machine::Replace(std::move(previous_)); }

}  // namespace stavo
