// The order in which the due actions of a pass run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace loam {

/// Sorts by falling priority and keeps equals in the order of their adding, in time that grows only with
/// their number. It keeps its memory from one pass to the next.
class RunOrder {
 public:
  struct Turn {
    /// The lower runs first.
    std::uint64_t rank;
    std::size_t slot;
  };

  void clear() { turns_.clear(); }
  void add(std::size_t slot, double priority);
  std::span<const Turn> sorted();

 private:
  void sort_by_byte(int shift);

  std::vector<Turn> turns_, spare_;
};

}  // namespace loam
