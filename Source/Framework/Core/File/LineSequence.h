#pragma once
// The lines of a text file, read on demand while the sequence is walked (once). A read error throws
// std::system_error from the step that meets it.

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "Source/Framework/Core/File/LineReader.h"

namespace TovelGames::Framework::Core::File {

class LineSequence {
 public:
  // Opens the file; throws std::system_error when it cannot.
  explicit LineSequence(std::string path) : reader_(std::move(path)) {}

  // The next line, or none at the end.
  std::optional<std::string> Next() { return reader_.ReadLine(); }

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;

    Iterator() = default;
    explicit Iterator(LineSequence& sequence) : sequence_(&sequence) { ++*this; }

    reference operator*() const { return *line_; }
    pointer operator->() const { return &*line_; }
    Iterator& operator++() {
      line_ = sequence_->Next();
      if (!line_) sequence_ = nullptr;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.sequence_ == b.sequence_; }

   private:
    LineSequence* sequence_ = nullptr;
    std::optional<std::string> line_;
  };

  Iterator begin() { return Iterator(*this); }
  Iterator end() { return Iterator(); }

 private:
  LineReader reader_;
};

}  // namespace TovelGames::Framework::Core::File
