#pragma once
// A small wrapper of one iconv descriptor, for the tool that makes the code page 932 tables and
// for the test that holds the tables to iconv.
#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace tess {

class Iconv {
 public:
  Iconv(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
  ~Iconv() {
    if (Opened()) iconv_close(descriptor_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool Opened() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  struct Result {
    size_t Taken = 0;        // bytes of the input converted before iconv stopped
    bool CutShort = false;   // it stopped because the input ended inside a character
  };

  // Converts `in` from its start, from the initial state, appending to `out`; stops at the first
  // sequence iconv refuses.
  Result Convert(std::string_view in, std::string& out) {
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* source = const_cast<char*>(in.data());  // iconv's signature; it never writes the input
    size_t sourceLeft = in.size();
    Result result;
    while (sourceLeft > 0) {
      char buffer[256];
      char* target = buffer;
      size_t targetLeft = sizeof buffer;
      const bool stopped = iconv(descriptor_, &source, &sourceLeft, &target, &targetLeft) == static_cast<size_t>(-1);
      out.append(buffer, target);
      if (stopped && errno != E2BIG) {
        result.CutShort = errno == EINVAL;
        break;
      }
    }
    result.Taken = in.size() - sourceLeft;
    return result;
  }

 private:
  iconv_t descriptor_;
};

}  // namespace tess
