#pragma once
#include <cstddef>

namespace tess {

// Keeps a file mapping readable when its file is cut shorter beneath it. A program rewriting the
// file in place (a copy over it, an editor, an in-place sync) truncates it first: a read of a
// mapped page the file no longer holds would then raise SIGBUS and end the game. While a guard
// stands, such a read is given a page of zeros instead and the guard notes it, so that the reader
// can throw away what it made of the read and map the file again.
class CutShortGuard {
 public:
  CutShortGuard(const void* address, size_t size);
  ~CutShortGuard();
  CutShortGuard(const CutShortGuard&) = delete;
  CutShortGuard& operator=(const CutShortGuard&) = delete;

  // False when every guard the process may hold at once is in use: the mapping is then unguarded.
  bool Guarding() const { return slot_ >= 0; }
  // A read of the mapping has met a page the file no longer held.
  bool CutShort() const;

 private:
  int slot_ = -1;
};

}  // namespace tess
