/*
 * Turns errno values into the sentences a player reads when a file call fails, and holds the
 * FileStream methods that are the same on each system. The throwing helpers all end in
 * FileOpenError, whose text carries the full path. They see only the number passed in, so callers
 * take errno before a later call can change it.
 */
#include "platform/FileCommon.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"

namespace tess {

int LastError() { return errno != 0 ? errno : EIO; }

std::string FileErrorReason(int error) {
  switch (error) {
    case ENOENT: return "ファイルまたはフォルダーがありません";
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case EROFS: return "読み取り専用の場所です";
    case ENOSPC:
#ifdef EDQUOT  // not in Windows' C library
    case EDQUOT:
#endif
      return "ディスクに空きがありません";
    case EISDIR: return "その名前はフォルダーです";
    case ENOTDIR: return "途中の名前がフォルダーではありません";
    case ENAMETOOLONG: return "名前が長すぎます";
    case EIO: return "読み書きの途中でエラーが起きました";
    case EEXIST: return "同じ名前のものがすでにあります";
    case ELOOP: return "シンボリックリンクがループしています";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case EFBIG: return "ファイルが大きすぎます";
    case EBUSY:
    case ETXTBSY: return "ほかのプログラムが使っています";
    case ENODEV:
    case ENXIO: return "通常のファイルではありません";
    default: return "システムのエラー " + std::to_string(error) + " です";
  }
}

// What failed, why, and the file's full path: a relative name alone does not tell a player
// where to look.
void ThrowFileError(const char* failed, const std::string& path, int error) {
  throw FileOpenError(std::string(failed) + "（" + FileErrorReason(error) + "）：" + FullPath(path));
}

void ThrowOpenError(const std::string& path, int error) {
  if (error == ENOENT) throw FileOpenError("ファイルが見つかりません：" + FullPath(path));
  ThrowFileError("ファイルを開けません", path, error);
}

void ThrowReadError(const std::string& path, int error) { ThrowFileError("ファイルを読み込めません", path, error); }

void ThrowWriteError(const std::string& path, int error) { ThrowFileError("ファイルを書き込めません", path, error); }

std::string TemporaryNameBeside(const std::string& path) {
  // The process id keeps two processes apart, the atomic counter two calls or threads within one:
  // a.sav gives a.sav.tmp-1234-0, then a.sav.tmp-1234-1.
  static std::atomic<unsigned> counter{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

void FileStream::Seek(int64_t position) {
  // EINVAL has no text of its own in FileErrorReason, so the message shows its number.
  if (position < 0) ThrowReadError(path_, EINVAL);
  position_ = position;
}

std::vector<uint8_t> FileStream::ReadToEnd() {
  std::vector<uint8_t> bytes(position_ < size_ ? static_cast<size_t>(size_ - position_) : 0);
  // size_ dates from opening: if the file has shrunk since, Read returns fewer bytes and the
  // unfilled tail is cut off.
  bytes.resize(Read(bytes.data(), bytes.size()));
  return bytes;
}

}  // namespace tess
