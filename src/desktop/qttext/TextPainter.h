#pragma once
// Text on a game canvas, drawn by Qt so that both front ends show the same glyphs. Needs a
// QGuiApplication to exist.
#include <memory>
#include <string>
#include <vector>

#include "platform/TextStyle.h"

namespace tess {

class Bitmap;

// Draws UTF-8 text in the canvas's Font with the top-left corner of the text cell at (x, y).
// An opaque style fills the cell behind the text with BackColour first.
void PaintText(Bitmap& canvas, int x, int y, const std::string& text);

// Loads the fonts the game draws with and draws a line in each of its text sizes once, off screen,
// so that the first text a handler draws does not wait for the font files to be found and read.
// Called at start-up, before the first handler runs.
void LoadTextFonts();

// Draws every distinct character of `lines` once, off screen, in the game's face at one size, so
// that Qt has loaded and rasterised every glyph the lines use before a handler draws one of them:
// a piece at a time, each Step drawing one string of the characters at one fraction of a pixel
// (a millisecond or so), so that the whole can be done between a window's events.
class GlyphPreparation {
 public:
  GlyphPreparation(const std::vector<std::string>& lines, int sizePt);
  ~GlyphPreparation();
  // Prepares the next piece; false once none is left.
  bool Step();

 private:
  struct Pieces;
  std::unique_ptr<Pieces> pieces_;
};

// The same at each size the game draws, all at once. Called after the script is read, with its
// lines.
void PrepareGlyphs(const std::vector<std::string>& lines);

// How far text drawn in a style reaches: the width of its cell and the height of a line, in
// pixels, as PaintText draws them.
int TextWidth(const TextStyle& style, const std::string& text);
int LineHeight(const TextStyle& style);

// The installed family that stands in for a face the game names ("ＭＳ ゴシック" -> "IPAGothic").
std::string SubstituteFace(const std::string& face);

// Points at 96 dots per inch, rounded to whole pixels (12 pt = 16 px).
int PixelSizeOf(int points);

}  // namespace tess
