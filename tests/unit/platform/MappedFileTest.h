#pragma once
// A scratch folder with one file path in it, for the mapped file's tests (MappedFileTest.cpp, and
// MappedFileInPlaceTest.cpp with its Windows twin).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/MappedFile.h"
#include "support/TempFolder.h"

namespace tess {

class MappedFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempFolder("tess-mapped");
    path_ = (dir_ / "archive.red").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string TextOf(const MappedFile& file) {
    return {reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size()};
  }

  std::filesystem::path dir_;
  std::string path_;
};

}  // namespace tess
