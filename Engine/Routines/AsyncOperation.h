#pragma once
// A long-running engine operation (such as an asynchronous scene load) that a routine can wait on.

namespace stavo {

class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  // 0 to 1; 1 once done.
  float progress() const { return progress_; }

  void SetProgress(float progress) { progress_ = progress; }
  void Complete() {
    progress_ = 1;
    done_ = true;
  }

 private:
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace stavo
