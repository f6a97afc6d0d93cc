// Windows will neither rename over nor delete a file that is mapped or open, so an installer
// replacing the archive would fail while the game runs: here the bytes are read into memory and
// the file closed at once, and the identity is the volume, file index, size and the 100 ns file
// times (the C library's stat has whole seconds only).
#include <windows.h>
#include <io.h>

#include "platform/FileStream.h"
#include "platform/MappedFile.h"
#include "platform/Utf16.h"

namespace tess {

namespace {

timespec TimeOf(const FILETIME& time) {
  const uint64_t ticks = (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;  // 100 ns since 1601
  return {static_cast<time_t>(ticks / 10'000'000), static_cast<long>(ticks % 10'000'000 * 100)};
}

// Device and inode stand for the volume and the file index, which are what they are on Windows;
// the creation time stands for the status change, which Windows does not keep.
bool IdentityOfHandle(HANDLE file, dev_t& device, ino_t& index, off_t& size, timespec& modified, timespec& created) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return false;
  device = static_cast<dev_t>(info.dwVolumeSerialNumber);
  index = static_cast<ino_t>(info.nFileIndexLow ^ info.nFileIndexHigh);
  size = static_cast<off_t>((uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
  modified = TimeOf(info.ftLastWriteTime);
  created = TimeOf(info.ftCreationTime);
  return true;
}

}  // namespace

MappedFile::MappedFile(const std::string& path) : path_(path) {
  FileStream file(path);
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.Descriptor()));
  Identity& i = identity_;
  if (!IdentityOfHandle(handle, i.Device, i.Inode, i.Size, i.Modified, i.Changed)) identity_ = {};
  copy_ = file.ReadToEnd();
  address_ = copy_.data();
  size_ = copy_.size();
}

MappedFile::~MappedFile() = default;

bool MappedFile::StillCurrent() const {
  // Opened for no access at all, sharing everything: asking never stands in a writer's way.
  const HANDLE file = CreateFileW(ToUtf16(path_).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  Identity now{};
  const bool known = IdentityOfHandle(file, now.Device, now.Inode, now.Size, now.Modified, now.Changed);
  CloseHandle(file);
  return known && now.SameAs(identity_);
}

}  // namespace tess
