#include "platform/CutShortGuard.h"

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace tess {
namespace {

// One guarded mapping. The signal handler reads the slots while the game's thread may be filling
// or emptying one, so every field is atomic and a slot only counts once its start is set.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<uintptr_t> begin{0}, end{0};
  std::atomic<bool> cutShort{false};
};

// The game maps one archive; a second slot covers the old mapping while its successor is made.
std::array<Slot, 8> slots;
struct sigaction previousAction {};
uintptr_t pageSize = 0;

// What SIGBUS would have done without the guards: the previous handler, or the default end.
void PassOn(int signal, siginfo_t* info, void* context) {
  if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr) {
    previousAction.sa_sigaction(signal, info, context);
    return;
  }
  if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
    previousAction.sa_handler(signal);
    return;
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);  // delivered as the handler returns
}

// A page of zeros over `page`. On Linux the call goes straight to the system: a sanitizer's
// wrapper of mmap is no place for a signal handler. Elsewhere (the web edition, whose "mapping"
// is a copy in memory and never faults) the plain call stands in.
bool MapZeroPage(uintptr_t page) {
#ifdef __linux__
  return ::syscall(SYS_mmap, page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != -1;
#else
  return ::mmap(reinterpret_cast<void*>(page), pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
         MAP_FAILED;
#endif
}

// A page the file no longer holds is replaced by zeros, and the read that faulted runs again on
// them.
void OnBusError(int signal, siginfo_t* info, void* context) {
  if (info != nullptr && info->si_code == BUS_ADRERR) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (Slot& slot : slots) {
      const uintptr_t begin = slot.begin.load(std::memory_order_acquire);
      if (begin == 0 || address < begin || address >= slot.end.load(std::memory_order_acquire)) continue;
      const uintptr_t page = address & ~(pageSize - 1);
      if (!MapZeroPage(page)) break;
      slot.cutShort.store(true, std::memory_order_release);
      return;
    }
  }
  PassOn(signal, info, context);
}

void InstallHandler() {
  pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, &previousAction);
}

}  // namespace

CutShortGuard::CutShortGuard(const void* address, size_t size) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandler);
  for (size_t i = 0; i < slots.size(); ++i) {
    bool free = false;
    if (!slots[i].taken.compare_exchange_strong(free, true)) continue;
    slots[i].cutShort.store(false);
    const auto begin = reinterpret_cast<uintptr_t>(address);
    slots[i].end.store(begin + size, std::memory_order_release);
    slots[i].begin.store(begin, std::memory_order_release);
    slot_ = static_cast<int>(i);
    return;
  }
}

CutShortGuard::~CutShortGuard() {
  if (slot_ < 0) return;
  slots[slot_].begin.store(0, std::memory_order_release);
  slots[slot_].end.store(0, std::memory_order_release);
  slots[slot_].taken.store(false);
}

bool CutShortGuard::CutShort() const { return slot_ >= 0 && slots[slot_].cutShort.load(std::memory_order_acquire); }

}  // namespace tess
