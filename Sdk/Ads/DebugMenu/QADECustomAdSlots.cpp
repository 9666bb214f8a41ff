#include "Sdk/Ads/DebugMenu/QADECustomAdSlots.h"

#include <algorithm>
#include <vector>

#include "Engine/Host/Valstash.h"

namespace Qalvi::QADE::DebugMenu::QADECustomAdSlots {
namespace {

std::vector<std::string> SplitAtColons(std::string_view text) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t colon = text.find(':', from);
    parts.emplace_back(text.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
    if (colon == std::string_view::npos) return parts;
    from = colon + 1;
  }
}

std::string Stored(std::string_view kind) { return stavo::Valstash::GetString(kind, "").value_or(""); }

}  // namespace

bool IsKept(std::string_view kind) { return std::find(Kinds.begin(), Kinds.end(), kind) != Kinds.end(); }

sys::OrderedMap<std::string, std::string> Load() {
  sys::OrderedMap<std::string, std::string> slots;
  for (const std::string_view kind : Kinds) {
    const std::vector<std::string> parts = SplitAtColons(Stored(kind));
    for (std::size_t i = 1; i < parts.size(); ++i) slots.Set(parts[i], std::string(kind));
  }
  return slots;
}

void Append(std::string_view kind, const std::string& name) {
  std::string value = Stored(kind);
  value += ':';
  value += name;
  stavo::Valstash::SetString(kind, std::move(value));
}

}  // namespace Qalvi::QADE::DebugMenu::QADECustomAdSlots
