#pragma once
// Boards drawn as eight strings, top row first, left column first in each string:
// '.' empty, 'X' the player's disc, 'O' the computer's disc.
// Picture() draws a board back the same way and shows Marks == 1 on top: '*' on an empty square
// (a legal move) and a lower-case 'x' or 'o' on a disc (a disc to be turned).
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "match/Board.h"

namespace tess::test {

using Rows = std::array<std::string, 8>;

inline const Rows EmptyRows = {"........", "........", "........", "........",
                              "........", "........", "........", "........"};

// EmptyRows with some rows replaced: {row number, contents}.
inline Rows With(std::initializer_list<std::pair<int, const char*>> rows) {
  Rows board = EmptyRows;
  for (auto [row, text] : rows) board[row - 1] = text;
  return board;
}

// The position drawn in rows, with every other grid as at the start of a match.
inline Board BoardFrom(const Rows& rows) {
  Board board;
  SetupBoard(board, BoardSetup::Start, PlayerSide);
  for (int row = 1; row <= 8; ++row) {
    if (rows[row - 1].size() != 8) throw std::invalid_argument("a board row needs 8 squares");
    for (int col = 1; col <= 8; ++col) {
      const char c = rows[row - 1][col - 1];
      board.Squares[col][row] = c == 'X' ? PlayerSide : c == 'O' ? ComputerSide : EmptySquare;
    }
  }
  return board;
}

inline Rows Picture(const Board& board) {
  Rows rows;
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      const int32_t disc = board.Squares[col][row];
      const bool marked = board.Marks[col][row] == MarkLegal;
      char c = disc == PlayerSide ? 'X' : disc == ComputerSide ? 'O' : '.';
      if (marked) c = disc == EmptySquare ? '*' : static_cast<char>(c - 'A' + 'a');
      rows[row - 1] += c;
    }
  return rows;
}

// Plays a legal move with the match flow's bookkeeping: place, turn every marked disc, settle.
inline void PlayMove(Board& board, int32_t mover, int col, int row) {
  PlaceDisc(board, mover, col, row);
  for (int c = 1; c <= 8; ++c)
    for (int r = 1; r <= 8; ++r)
      if (board.Marks[c][r] == MarkToTurn) {
        board.Squares[c][r] = mover;
        board.Marks[c][r] = MarkSettled;
      }
}

}  // namespace tess::test
