#pragma once
// A small archive laid out like the real one, in a temporary folder that becomes the working
// directory while it lives: a picture at every ImageOffsets and CgOffsets entry and a script at
// ScriptOffset. The file is sparse, so the gaps cost nothing.
#include <map>
#include <string>
#include <utility>

#include "platform/Bitmap.h"

namespace tess::test {

// A picture whose every pixel tells where it came from: colour = x << 12 | y.
Bitmap CoordinatePicture(int width, int height);
constexpr Rgb CoordinateColour(int x, int y) { return static_cast<Rgb>(x << 12 | y); }
// A picture of one colour.
Bitmap Solid(int width, int height, Rgb colour);

class TinyArchive {
 public:
  TinyArchive();   // makes the folder and enters it
  ~TinyArchive();  // leaves it and removes it
  TinyArchive(const TinyArchive&) = delete;
  TinyArchive& operator=(const TinyArchive&) = delete;

  // Every picture defaults to an 8x8 picture of its own colour (DefaultColour); masks to
  // uniform 24-bit masks of weight 255 the size of their picture; the wipe mask to 32x600 with
  // weights falling from 255 to 0 across the first 32 bytes of each row.
  static constexpr Rgb DefaultColour(int imageId) {
    return static_cast<Rgb>(0x100000 * (imageId % 16) + 0x0101 * imageId + 1);
  }
  void SetPicture(int imageId, const Bitmap& picture);
  // A 24-bit mask whose every stored byte is `weight`.
  void SetMask(int imageId, int width, int height, uint8_t weight);
  void SetCg(int n, const Bitmap& picture);
  void SetCgBytes(int n, std::vector<uint8_t> bytes) { cgs_[n] = std::move(bytes); }
  void SetPictureBytes(int imageId, std::vector<uint8_t> bytes) { images_[imageId] = std::move(bytes); }
  // UTF-8 lines separated by "\n"; stored as CP932 with CR LF.
  void SetScript(const std::string& text);
  // Bytes stored as they stand, as the packer writes the shipped script.
  void SetScriptBytes(std::string bytes) { script_ = std::move(bytes); }
  // Writes data/kelbo_t.red, the four sounds and readme.txt.
  void Write() const;
  void RemoveArchive() const;

  const std::string& Dir() const { return dir_; }

 private:
  std::map<int, std::vector<uint8_t>> images_, cgs_;
  std::string script_;
  std::string dir_, previousDir_;
};

}  // namespace tess::test
