#pragma once
// The TTF library started for as long as this lives (TTF_Init / TTF_Quit). Only TTF is started, never
// SDL's video, so fonts work without a display.

namespace stavo {

class TtfLibrary {
 public:
  TtfLibrary();
  ~TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;

  bool started() const { return started_; }

 private:
  bool started_;
};

}  // namespace stavo
