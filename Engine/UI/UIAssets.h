#pragma once
// Assets UI elements are drawn with, referred to by name. Templates share them through shared_ptr, so
// swapping the asset of an element never copies it.

#include <string>

namespace stavo {

struct FontAsset {
  std::string name;
};

struct Sprite {
  std::string name;
};

}  // namespace stavo
