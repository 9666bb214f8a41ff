#pragma once
// The description of a line item that the native platform helper is given when it makes an image or
// rich creative: a JSON object in a fixed key order, with the line item's one creative and its contents.
// Enumeration values go as member names: the creative type in upper case ("RICH"), the content class
// in lower case ("thirdparty"), the others as declared. Pure function; any thread.

#include <optional>
#include <string>

namespace Qalvi::QADE {

class LineItem;

// None without a line item.
std::optional<std::string> BuildLineItemString(const LineItem* lineItem);

}  // namespace Qalvi::QADE
