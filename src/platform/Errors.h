#pragma once
// The few kinds of error the game raises. Every handler lets them fly; the game's dispatch catches
// them and has the Host report the message, so each message is a sentence a person can act on.
#include <stdexcept>
#include <string>

namespace tess {

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A file that cannot be opened for reading or writing.
struct FileOpenError : GameError {
  using GameError::GameError;
};
// Text that is not an integer where one is required.
struct ConvertError : GameError {
  using GameError::GameError;
};
// A line index outside a string list.
struct ListIndexError : GameError {
  using GameError::GameError;
};
// A picture that is not a valid BMP, or one the game cannot use.
struct BitmapError : GameError {
  using GameError::GameError;
};

}  // namespace tess
