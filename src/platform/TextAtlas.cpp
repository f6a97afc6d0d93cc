/*
 * Turns a TextAtlas into a flat run of little-endian bytes and back. The writer appends to one
 * growing buffer, and the reader moves one position through a span it does not own, so the span
 * must outlive it. The format carries no field tags: SerialiseTextAtlas and ParseTextAtlas must
 * handle the same fields in the same order, and a change to one needs its match in the other. Each
 * read checks the bytes left first, and damaged input ends in TextAtlasError rather than a partly
 * filled atlas.
 */
#include "platform/TextAtlas.h"

#include <cstring>
#include <limits>

namespace tess {
namespace {

constexpr char Magic[8] = {'T', 'E', 'S', 'A', 'T', 'L', '0', '1'};

class Writer {
 public:
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + n);
  }
  void U8(uint32_t v) { out_.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) {
    U8(v & 0xFF);
    U8(v >> 8 & 0xFF);
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // Sizes and places are small; one that does not fit its field would be a fault of the maker.
  void I16(int v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
      throw TextAtlasError("A value of the text atlas does not fit in 16 bits: " + std::to_string(v));
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE, stored as FE FF, and
    // Reader::I16 casts it back to -2.
    U16(static_cast<uint16_t>(v));
  }
  void String(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  std::span<const uint8_t> Bytes(size_t n) {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + n could where size_t
    // has 32 bits.
    if (n > bytes_.size() - at_) throw TextAtlasError("The text atlas is cut short (at byte " + std::to_string(at_) + ")");
    const auto part = bytes_.subspan(at_, n);
    at_ += n;
    return part;
  }
  uint32_t U8() { return Bytes(1)[0]; }
  uint32_t U16() {
    const auto b = Bytes(2);
    return b[0] | uint32_t{b[1]} << 8;
  }
  uint32_t U32() {
    // Read in a statement of its own, because the operands of | have no fixed order and both reads
    // move at_.
    const uint32_t low = U16();
    return low | U16() << 16;
  }
  int I16() { return static_cast<int16_t>(U16()); }
  // A count of items, each at least `bytesEach` long: one the rest of the file cannot hold is
  // refused before anything is made for it.
  uint32_t Count(size_t bytesEach) {
    const uint32_t n = U32();
    // Dividing avoids a product that could overflow: with 10 bytes left and 4 for each item, a
    // count of 2 passes and 3 throws.
    if (n > (bytes_.size() - at_) / bytesEach) throw TextAtlasError("The text atlas is cut short (at byte " + std::to_string(at_) + ")");
    return n;
  }
  std::string String() {
    const auto b = Bytes(U32());
    return std::string(b.begin(), b.end());
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> SerialiseTextAtlas(const TextAtlas& atlas) {
  Writer out;
  out.Bytes(Magic, sizeof Magic);
  out.String(atlas.Face);
  out.U32(static_cast<uint32_t>(atlas.Glyphs.size()));
  size_t coverage = 0;
  for (const AtlasGlyph& g : atlas.Glyphs) {
    out.U16(static_cast<uint32_t>(g.Width));
    out.U16(static_cast<uint32_t>(g.Height));
    coverage += g.Coverage.size();
  }
  // This total counts the bytes held, while the parser adds up Width * Height, so the file reads
  // back only if the two agree.
  out.U32(static_cast<uint32_t>(coverage));
  for (const AtlasGlyph& g : atlas.Glyphs) out.Bytes(g.Coverage.data(), g.Coverage.size());
  out.U32(static_cast<uint32_t>(atlas.Texts.size()));
  // The map is ordered by size, then text, so equal atlases give identical bytes.
  for (const auto& [key, text] : atlas.Texts) {
    out.U8(static_cast<uint32_t>(key.first));
    out.String(key.second);
    out.I16(text.CellWidth);
    out.I16(text.CellHeight);
    for (const int edge : {text.Changed.Left, text.Changed.Top, text.Changed.Right, text.Changed.Bottom}) out.I16(edge);
    out.U32(static_cast<uint32_t>(text.Marks.size()));
    for (const AtlasMark& mark : text.Marks) {
      out.U32(mark.Glyph);
      out.I16(mark.X);
      out.I16(mark.Y);
    }
  }
  return out.Take();
}

TextAtlas ParseTextAtlas(std::span<const uint8_t> bytes) {
  Reader in(bytes);
  const auto magic = in.Bytes(sizeof Magic);
  if (std::memcmp(magic.data(), Magic, sizeof Magic) != 0) throw TextAtlasError("This is not a text atlas file");
  TextAtlas atlas;
  atlas.Face = in.String();
  // 4 is the two 16-bit sizes of a glyph.
  atlas.Glyphs.resize(in.Count(4));
  size_t coverage = 0;
  for (AtlasGlyph& g : atlas.Glyphs) {
    g.Width = static_cast<int>(in.U16());
    g.Height = static_cast<int>(in.U16());
    // Widened before multiplying, since 65535 * 65535 does not fit in an int.
    coverage += static_cast<size_t>(g.Width) * static_cast<size_t>(g.Height);
  }
  if (in.U32() != coverage) throw TextAtlasError("The text atlas's coverage does not match its glyphs");
  for (AtlasGlyph& g : atlas.Glyphs) {
    const auto c = in.Bytes(static_cast<size_t>(g.Width) * static_cast<size_t>(g.Height));
    g.Coverage.assign(c.begin(), c.end());
  }
  for (uint32_t n = in.Count(17); n > 0; --n) {
    const int size = static_cast<int>(in.U8());
    std::string key = in.String();
    AtlasText text;
    text.CellWidth = in.I16();
    text.CellHeight = in.I16();
    text.Changed.Left = in.I16();
    text.Changed.Top = in.I16();
    text.Changed.Right = in.I16();
    text.Changed.Bottom = in.I16();
    // 8 is a 32-bit glyph number and two 16-bit places.
    text.Marks.resize(in.Count(8));
    for (AtlasMark& mark : text.Marks) {
      mark.Glyph = in.U32();
      if (mark.Glyph >= atlas.Glyphs.size()) throw TextAtlasError("A text of the atlas names a glyph it does not hold");
      mark.X = in.I16();
      mark.Y = in.I16();
    }
    // If a size and text occur twice, emplace keeps the first.
    atlas.Texts.emplace(std::pair(size, std::move(key)), std::move(text));
  }
  if (!in.AtEnd()) throw TextAtlasError("The text atlas has bytes after its last text");
  return atlas;
}

}  // namespace tess
