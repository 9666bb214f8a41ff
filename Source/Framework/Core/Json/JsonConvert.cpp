/*
 * Replaces parse and number overflow errors with ones whose message carries no input text, and
 * hands other errors back unchanged.
 */
#include "Source/Framework/Core/Json/JsonConvert.h"

#include "Base/Exception.h"

namespace TovelGames::Framework::Core::Json {

std::exception_ptr WithoutInputText(const std::exception_ptr& error) {
  try {
    // An exception_ptr does not reveal its type, so the error is rethrown to let the handlers sort
    // it. The pointer must not be null.
    std::rethrow_exception(error);
  } catch (const nlohmann::json::parse_error& parseError) {
    return std::make_exception_ptr(sys::FormatException("The text is not valid JSON: parse error " +
                                                        std::to_string(parseError.id) + " at byte " +
                                                        std::to_string(parseError.byte) + "."));
  } catch (const nlohmann::json::out_of_range& rangeError) {
    // A number too large for any type (1e400) is malformed text too.
    constexpr int kNumberOverflow = 406;
    // Other errors of this class, such as a missing key (403), are returned as they are.
    if (rangeError.id != kNumberOverflow) return error;
    return std::make_exception_ptr(sys::FormatException("The text is not valid JSON: a number is out of range."));
  } catch (...) {
    return error;
  }
}

}  // namespace TovelGames::Framework::Core::Json
