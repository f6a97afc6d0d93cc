#pragma once
// What the rules viewer holds: its caption, sizes and the rules text read from "readme.txt".
#include <string>

namespace tess {

inline constexpr const char* RulesFile = "readme.txt";

class TMes_Form {
 public:
  // Sets the caption and reads the rules text once, up to a NUL byte if there is one. A missing or unreadable file raises
  // FileOpenError after the caption is set; the viewer then stays empty.
  void FormCreate();

  std::string Caption;
  static constexpr int ClientWidth = 482, ClientHeight = 296;
  static constexpr int MemoLeft = 5, MemoTop = 5, MemoHeight = 250;
  std::string RulesText;  // UTF-8
};

// The rules text as UTF-8: the bytes as they are when they are valid UTF-8, else read as CP932.
std::string DecodeRulesText(const std::string& bytes);

}  // namespace tess
