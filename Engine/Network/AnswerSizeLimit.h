#pragma once
// The most answer bytes one transfer takes, whatever keeps them. Every answer this program asks for
// (event answers, configurations, pictures, offer images) is far smaller; a larger one, from a hostile
// or broken server or a compressed bomb, would otherwise grow in memory without end. A request may
// lower it, never raise it.

#include <cstddef>

namespace stavo {

inline constexpr std::size_t kDefaultMaxAnswerBytes = 16U * 1024U * 1024U;

}  // namespace stavo
