/*
 * Converts between member names and error codes letter by letter and builds the service error
 * table from the enum, so no code is spelled out by hand.
 */
#include "Sdk/Services/Ulm/ULMErrorCodes.h"

namespace Qalvi::Qdk::Services::ULM {

namespace {

// Codes and member names are ASCII; the fold is the invariant one for those letters.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string ErrorCodeOfMemberName(std::string_view memberName) {
  std::string code;
  for (std::size_t i = 0; i < memberName.size(); ++i) {
    // Each later capital starts a word: PathNotFound gives PATH_NOT_FOUND, and two adjacent
    // capitals would be split too.
    if (i > 0 && IsUpperAscii(memberName[i])) code += '_';
    code += UpperAscii(memberName[i]);
  }
  return code;
}

std::string MemberNameOfErrorCode(std::string_view code) {
  std::string name;
  // Starts true so that the first letter is a capital; an empty code gives an empty name.
  bool capitalize = true;
  for (const char c : code) {
    if (c == '_') {
      capitalize = true;
      continue;
    }
    name += capitalize ? UpperAscii(c) : LowerAscii(c);
    capitalize = false;
  }
  return name;
}

const Common::ServiceUtils::ErrorTable<ULMServiceError>& ULMServiceErrorTable() {
  // Built on the first call and then shared; initialization of a local static is thread-safe.
  static const Common::ServiceUtils::ErrorTable<ULMServiceError> table = [] {
    Common::ServiceUtils::ErrorTable<ULMServiceError> entries;
    for (const ULMServiceError error : Core::Util::EnumUtils::DefinedValues<ULMServiceError>()) {
      entries.emplace_back(ErrorCodeOfMemberName(MemberName(error)), error);
    }
    return entries;
  }();
  return table;
}

}  // namespace Qalvi::Qdk::Services::ULM
