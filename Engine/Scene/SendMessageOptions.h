#pragma once

namespace stavo {

// Whether a named message that no component handles is reported as an error.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace stavo
