#pragma once
// One possible move and its value, from a free list shared by every hint so that searches do
// not allocate one record per candidate.

namespace Grid {

class CellView;

class Hint {
 public:
  // The first cell of a group, or the cell of a power-up to tap.
  CellView* Cluster = nullptr;
  int Score = 0;

  // From the free list, or new when it is empty.
  static Hint* New();
  // Clears the record and parks it; it must not be used again.
  void Release();
  void Reset() {
    Cluster = nullptr;
    Score = 0;
  }
  // Higher scores first.
  int CompareTo(const Hint& other) const { return other.Score - Score; }

  ~Hint();

 private:
  Hint() = default;
  Hint* _nextInPool = nullptr;
  bool _parked = false;
  static inline Hint* _firstInPool = nullptr;
};

}  // namespace Grid
