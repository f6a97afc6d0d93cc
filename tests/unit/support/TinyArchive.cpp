/*
 * Keeps encoded pictures and script bytes in memory and lays them out on disk at the offsets in
 * the archive tables. The constructor enters a new folder and gives the pictures defaults, the
 * setters replace single entries, and only Write puts them in the file, so a later change needs
 * another Write. The working directory belongs to the whole process, so the lifetimes of two
 * archives must nest.
 */
#include "support/TinyArchive.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "gfx/ArchiveTables.h"
#include "platform/BmpWriter.h"
#include "platform/Cp932.h"
#include "support/TempFolder.h"

namespace tess::test {

namespace {

bool IsMask(int id) { return id == 2 || (id >= 20 && id <= 25) || (id >= 29 && id <= 31); }

std::vector<uint8_t> MaskBmp(int width, int height, uint8_t weight) {
  return EncodeBmp24(Solid(width, height, weight * 0x010101u));
}

void WriteAt(std::FILE* file, long offset, const std::vector<uint8_t>& bytes) {
  // An empty entry writes nothing, so its slot stays a gap in the file.
  if (bytes.empty()) return;
  if (std::fseek(file, offset, SEEK_SET) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
    throw std::runtime_error("cannot write the test archive");
}

}  // namespace

// y fills the low 12 bits, so pixel (3, 5) gets 0x3005; a y of 4096 would run into x.
Bitmap CoordinatePicture(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, CoordinateColour(x, y));
  return b;
}

Bitmap Solid(int width, int height, Rgb colour) { return Bitmap(width, height, colour); }

TinyArchive::TinyArchive() {
  previousDir_ = std::filesystem::current_path().string();
  dir_ = MakeTempFolder("tess-archive").string();
  std::filesystem::current_path(dir_);
  for (int id = 0; id < ImageCount; ++id)
    images_[id] = IsMask(id) ? MaskBmp(8, 8, 255) : EncodeBmp24(Solid(8, 8, DefaultColour(id)));
  // This picture supplies the headers and size; the weights go in after encoding, byte by byte: i
  // = 1 gives 255 - 8 = 247.
  Bitmap wipe(32, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 32; ++x) wipe.Row(y)[x] = 0;
  std::vector<uint8_t> wipeBmp = EncodeBmp24(wipe);
  // Rows are 96 bytes, stored bottom-up after the 54-byte headers: byte i of every row is the
  // weight across the band.
  for (int y = 0; y < 600; ++y)
    for (int i = 0; i < 32; ++i) wipeBmp[54 + y * 96 + i] = static_cast<uint8_t>(255 - i * 255 / 31);
  images_[2] = wipeBmp;
  for (int n = 1; n <= CgCount; ++n) cgs_[n] = EncodeBmp24(Solid(800, 600, 0x010000u * (40 * n)));
}

TinyArchive::~TinyArchive() {
  std::error_code ignored;
  // Leaves the folder before removing it, as Windows refuses to delete a current directory. The
  // error code keeps a failure from throwing out of the destructor.
  std::filesystem::current_path(previousDir_, ignored);
  std::filesystem::remove_all(dir_, ignored);
}

void TinyArchive::SetPicture(int imageId, const Bitmap& picture) { images_[imageId] = EncodeBmp24(picture); }
void TinyArchive::SetMask(int imageId, int width, int height, uint8_t weight) {
  images_[imageId] = MaskBmp(width, height, weight);
}
void TinyArchive::SetCg(int n, const Bitmap& picture) { cgs_[n] = EncodeBmp24(picture); }

void TinyArchive::SetScript(const std::string& text) {
  std::string crlf;
  for (char c : text) {
    // Expects bare "\n": a text that already has "\r\n" would end up with "\r\r\n".
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  script_ = Utf8ToCp932(crlf);
}

void TinyArchive::Write() const {
  std::filesystem::create_directories(std::filesystem::path(dir_) / "data" / "wav");
  // "wb" empties an earlier archive, so nothing from a previous Write remains.
  std::FILE* file = std::fopen((std::filesystem::path(dir_) / "data" / "kelbo_t.red").string().c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create the test archive");
  for (const auto& [id, bytes] : images_) WriteAt(file, ImageOffsets[id], bytes);
  for (const auto& [n, bytes] : cgs_) WriteAt(file, CgOffsets[n], bytes);
  WriteAt(file, ScriptOffset, std::vector<uint8_t>(script_.begin(), script_.end()));
  std::fclose(file);
  for (const char* wav : {"h_1.wav", "h_3.wav", "h_4.wav", "h_5.wav"}) {
    std::FILE* w = std::fopen((std::filesystem::path(dir_) / "data" / "wav" / wav).string().c_str(), "wb");
    if (w) std::fclose(w);
  }
  std::FILE* readme = std::fopen((std::filesystem::path(dir_) / "readme.txt").string().c_str(), "wb");
  if (readme) {
    std::fputs("遊び方\n", readme);
    std::fclose(readme);
  }
}

void TinyArchive::RemoveArchive() const { std::filesystem::remove(std::filesystem::path(dir_) / "data" / "kelbo_t.red"); }

}  // namespace tess::test
