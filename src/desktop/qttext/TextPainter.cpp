#include "desktop/qttext/TextPainter.h"

#include "desktop/qttext/TextLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "platform/Bitmap.h"

namespace tess {

namespace {

// The sizes the game's text comes in: the story, choices, the introduction and the end notice at
// 12 points, the gallery's captions at 14.
constexpr int GameTextSizes[] = {12, 14};

QColor QtColour(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// One face at one size, resolved once: a QFont built per call had Qt match the family and find
// its font engine again for every line drawn.
struct GameFont {
  QFont Font;
  QFontMetrics Metrics;
  explicit GameFont(QFont font) : Font(std::move(font)), Metrics(Font) {}
};

const GameFont& GameFontOf(const TextStyle& style) {
  // Never destroyed, so that no font outlives the application whose font engines it holds.
  static auto* const fonts = new std::map<std::pair<std::string, int>, GameFont>;
  auto found = fonts->find({style.Face, style.SizePt});
  if (found == fonts->end()) {
    QFont font(QString::fromStdString(SubstituteFace(style.Face)));
    font.setPixelSize(PixelSizeOf(style.SizePt));
    font.setStyleStrategy(QFont::PreferAntialias);
    found = fonts->try_emplace({style.Face, style.SizePt}, std::move(font)).first;
  }
  return found->second;
}

// Qt places glyphs in 64ths of a pixel.
constexpr int SubpixelSteps = 64;

// A painter for text on a canvas's own memory. Qt keeps RGB32 pixels as 0xFFRRGGBB, so the fourth
// byte stays as the game's surfaces need it; on an RGB32 image antialiased text is drawn from Qt's
// cache of 8-bit glyph coverage, kept per font engine.
struct CanvasPainter {
  CanvasPainter(Bitmap& canvas, Rgb colour)
      : Image(reinterpret_cast<uchar*>(canvas.Data()), canvas.Width(), canvas.Height(), canvas.Width() * 4,
              QImage::Format_RGB32),
        Painter(&Image) {
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setPen(QtColour(colour));
  }
  QImage Image;
  QPainter Painter;
};

// The Japanese fonts draw each of these with a gap at both ends, so "――" reads as two bars.
bool IsDash(QChar c) { return c == QChar(0x2015) || c == QChar(0x2014) || c == QChar(0x2500); }

// A text shaped once, on one line: its glyphs and their places serve the cell, the drawing and
// the ink alike.
class ShapedLine {
 public:
  ShapedLine(const QString& text, const QFont& font) : layout_(text, font) {
    // Without the cache Qt frees the glyphs when the layout ends and shapes the text again for
    // each position or glyph asked of it later.
    layout_.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout_.setTextOption(option);
    layout_.beginLayout();
    line_ = layout_.createLine();
    layout_.endLayout();
  }

  QString Text() const { return layout_.text(); }
  qsizetype Length() const { return Text().size(); }
  // Where the character at `index` starts, from the start of the line.
  qreal XOf(qsizetype index) const { return line_.cursorToX(static_cast<int>(index)); }
  qreal Width() const { return XOf(Length()); }

  QList<QGlyphRun> GlyphRuns() const { return layout_.glyphRuns(); }

  // Adds the glyph runs of text[start, end) of the line that starts at `origin` on its baseline
  // to `pieces`; returns the box of the ink the glyphs can reach.
  QRectF Place(std::vector<TextPiece>& pieces, QPointF origin, qsizetype start, qsizetype end) const {
    const QPointF topLeft = origin - QPointF(0, line_.ascent());
    QRectF ink;
    for (const QGlyphRun& run : layout_.glyphRuns(static_cast<int>(start), static_cast<int>(end - start))) {
      pieces.push_back({run, topLeft, QRect()});
      const QRawFont font = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> places = run.positions();
      for (qsizetype i = 0; i < glyphs.size(); ++i)
        ink |= font.boundingRect(glyphs[i]).translated(topLeft + places[i]);
    }
    return ink;
  }

 private:
  QTextLayout layout_;
  QTextLine line_;
};

// A run of one dash character drawn as a single bar: from where the first glyph's ink starts to
// where the last one's ends, as thick as the glyph's own stroke.
QRect DashRunBar(const QFontMetrics& metrics, QChar dash, int count, int x, int baseline) {
  const QRect ink = metrics.boundingRect(dash);
  const int advance = metrics.horizontalAdvance(dash);
  return QRect(x + ink.left(), baseline + ink.top(), advance * (count - 1) + ink.width(), ink.height());
}

// The characters in strings of a score: a glyph is loaded once whatever string it is drawn in, and
// each string costs a shaping. Twenty kanji are about a millisecond's rasterising.
std::vector<QString> InStrings(const std::set<char32_t>& characters) {
  constexpr size_t CharactersPerString = 20;
  std::vector<QString> strings;
  std::u32string gathered;
  for (auto c = characters.begin(); c != characters.end();) {
    gathered += *c++;
    if (gathered.size() == CharactersPerString || c == characters.end()) {
      strings.push_back(QString::fromUcs4(gathered.data(), static_cast<qsizetype>(gathered.size())));
      gathered.clear();
    }
  }
  return strings;
}

// The characters of `shaped` whose advance is not a whole number of pixels, and the finest step,
// in 64ths of a pixel, that their advances share (64 when there is none).
struct FractionalAdvances {
  std::set<char32_t> Characters;
  int Step = SubpixelSteps;
};

FractionalAdvances FractionalAdvancesOf(const std::deque<ShapedLine>& shaped) {
  FractionalAdvances fractional;
  for (const ShapedLine& line : shaped) {
    qsizetype at = 0;
    for (const char32_t c : line.Text().toStdU32String()) {
      const qsizetype next = at + (QChar::requiresSurrogates(c) ? 2 : 1);
      const int advance = static_cast<int>(std::lround((line.XOf(next) - line.XOf(at)) * SubpixelSteps));
      if (advance % SubpixelSteps != 0) {
        fractional.Characters.insert(c);
        fractional.Step = std::gcd(fractional.Step, advance % SubpixelSteps);
      }
      at = next;
    }
  }
  return fractional;
}

// The characters that `texts` can put between two pixels: a line starts on a whole pixel, so only
// a character after one whose advance is not whole can land off one.
std::set<char32_t> CharactersBetweenPixels(const std::vector<std::u32string>& texts,
                                           const std::set<char32_t>& fractional) {
  std::set<char32_t> between;
  for (const std::u32string& text : texts) {
    bool afterAFraction = false;
    for (const char32_t c : text) {
      if (afterAFraction) between.insert(c);
      afterAFraction = afterAFraction || fractional.count(c) > 0;
    }
  }
  return between;
}

// Draws the glyphs of `line` off screen, each in a cell of its own `phase` 64ths of a pixel past
// a whole pixel, so that Qt rasterises each at that fraction wherever its string would put it.
// The cells are two lines wide and the scratch two lines high with the baseline half a line down,
// so that no glyph is clipped away before it is drawn.
void DrawAtPhase(const ShapedLine& line, const GameFont& font, int phase) {
  QList<QGlyphRun> runs = line.GlyphRuns();
  qsizetype mostGlyphs = 0;
  for (const QGlyphRun& run : runs) mostGlyphs = std::max(mostGlyphs, run.glyphIndexes().size());
  const int lineHeight = font.Metrics.height();
  const int cellWidth = 2 * lineHeight;
  Bitmap scratch(static_cast<int>(mostGlyphs) * cellWidth + 1, 2 * lineHeight, Black);
  CanvasPainter scratchPainter(scratch, White);
  const int baseline = lineHeight / 2 + font.Metrics.ascent();
  for (QGlyphRun& run : runs) {
    QList<QPointF> places;
    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
      places.push_back(QPointF(i * cellWidth + qreal(phase) / SubpixelSteps, baseline));
    run.setPositions(places);
    scratchPainter.Painter.drawGlyphRun(QPointF(0, 0), run);
  }
}

}  // namespace

int TextWidth(const TextStyle& style, const std::string& text) {
  return GameFontOf(style).Metrics.horizontalAdvance(QString::fromStdString(text));
}

int LineHeight(const TextStyle& style) { return GameFontOf(style).Metrics.height(); }

std::string SubstituteFace(const std::string& face) {
  if (face == "ＭＳ ゴシック") return "IPAGothic";
  if (face == "ＭＳ Ｐゴシック") return "IPAPGothic";
  return face;
}

int PixelSizeOf(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void LoadTextFonts() { PrepareGlyphs({"あア亜Aa1▼―"}); }

// Every string of characters, shaped and drawn at phase 0, is one piece; once all are, each string
// of the characters that can land between two pixels, drawn at one of those fractions, is one.
struct GlyphPreparation::Pieces {
  const GameFont& Font;
  std::vector<std::u32string> Texts;
  std::vector<QString> Strings;
  std::deque<ShapedLine> Whole, Between;
  int PhaseStep = SubpixelSteps;  // the finest step, in 64ths of a pixel, of the fractions
  size_t Phases = 0;              // the fractions Between is drawn at
  size_t Next = 0;                // counts the pieces done
  explicit Pieces(const GameFont& font) : Font(font) {}
  size_t Count() const { return Strings.size() + Phases * Between.size(); }
};

GlyphPreparation::GlyphPreparation(const std::vector<std::string>& lines, int sizePt) {
  TextStyle style;
  style.SizePt = sizePt;
  pieces_ = std::make_unique<Pieces>(GameFontOf(style));
  std::set<char32_t> distinct;
  for (const std::string& line : lines) {
    pieces_->Texts.push_back(QString::fromStdString(line).toStdU32String());
    distinct.insert(pieces_->Texts.back().begin(), pieces_->Texts.back().end());
  }
  pieces_->Strings = InStrings(distinct);
}

GlyphPreparation::~GlyphPreparation() = default;

bool GlyphPreparation::Step() {
  Pieces& p = *pieces_;
  if (p.Next < p.Strings.size()) {
    DrawAtPhase(p.Whole.emplace_back(p.Strings[p.Next], p.Font.Font), p.Font, 0);
    if (++p.Next < p.Strings.size()) return true;
    // Qt rasterises a glyph anew for each fraction of a pixel it is drawn at.
    const FractionalAdvances fractional = FractionalAdvancesOf(p.Whole);
    for (const QString& string : InStrings(CharactersBetweenPixels(p.Texts, fractional.Characters)))
      p.Between.emplace_back(string, p.Font.Font);
    p.PhaseStep = fractional.Step;
    p.Phases = p.Between.empty() ? 0 : static_cast<size_t>((SubpixelSteps - 1) / p.PhaseStep);
  } else if (p.Next < p.Count()) {
    const size_t between = p.Next - p.Strings.size();
    const int phase = p.PhaseStep * static_cast<int>(1 + between / p.Between.size());
    DrawAtPhase(p.Between[between % p.Between.size()], p.Font, phase);
    ++p.Next;
  }
  return p.Next < p.Count();
}

void PrepareGlyphs(const std::vector<std::string>& lines) {
  for (const int size : GameTextSizes) {
    GlyphPreparation preparation(lines, size);
    while (preparation.Step()) {
    }
  }
}

TextLayout LayOutText(const TextStyle& style, int x, int y, const std::string& text) {
  const GameFont& font = GameFontOf(style);
  const QString qtext = QString::fromStdString(text);
  const ShapedLine line(qtext, font.Font);
  TextLayout layout;
  layout.Cell = QRect(x, y, static_cast<int>(std::lround(line.Width())), font.Metrics.height());
  const int baseline = y + font.Metrics.ascent();
  QRectF ink;
  // Text between dash runs is drawn piece by piece, each from the whole pixel where it stands in
  // the whole line.
  qsizetype start = 0;
  while (start < qtext.size()) {
    const QChar first = qtext[start];
    qsizetype end = start + 1;
    const int left = x + static_cast<int>(std::lround(line.XOf(start)));
    if (IsDash(first)) {
      while (end < qtext.size() && qtext[end] == first) ++end;
      const QRect bar = DashRunBar(font.Metrics, first, static_cast<int>(end - start), left, baseline);
      layout.Pieces.push_back({QGlyphRun(), QPointF(), bar});
      ink |= bar;
    } else {
      while (end < qtext.size() && !IsDash(qtext[end])) ++end;
      ink |= line.Place(layout.Pieces, QPointF(left - line.XOf(start), baseline), start, end);
    }
    start = end;
  }
  // Glyphs may reach a little past their cell (accents, antialiased edges): a pixel of margin
  // round the ink's box.
  layout.Changed = layout.Cell.united(ink.toAlignedRect()).adjusted(-1, -1, 1, 1);
  return layout;
}

void PaintText(Bitmap& canvas, int x, int y, const std::string& text) {
  if (canvas.IsEmpty() || text.empty()) return;
  const TextStyle& style = canvas.Font;
  const TextLayout layout = LayOutText(style, x, y, text);
  CanvasPainter canvasPainter(canvas, style.Colour);
  QPainter& painter = canvasPainter.Painter;
  if (style.Opaque) painter.fillRect(layout.Cell, QtColour(style.BackColour));
  for (const TextPiece& piece : layout.Pieces) {
    if (piece.Bar.isNull())
      painter.drawGlyphRun(piece.Origin, piece.Glyphs);
    else
      painter.fillRect(piece.Bar, painter.pen().color());
  }
  const QRect& changed = layout.Changed;
  canvas.MarkChanged(Rect::XYWH(changed.x(), changed.y(), changed.width(), changed.height()));
}

}  // namespace tess
