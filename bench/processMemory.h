#pragma once
// The resident memory of this process, from /proc/self/status (Linux).

#include <malloc.h>

#include <fstream>
#include <string>

// VmRSS (now) or VmHWM (the peak since the start or the last resetPeakResidentMb), in MiB; 0 when
// the file cannot be read.
inline double residentMb(const char* field = "VmRSS:") {
  std::ifstream status("/proc/self/status");
  std::string name;
  while (status >> name) {
    if (name == field) {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    std::getline(status, name);
  }
  return 0;
}

inline double peakResidentMb() { return residentMb("VmHWM:"); }

// Starts a new peak from the memory resident now (writing 5 to clear_refs resets VmHWM).
inline void resetPeakResidentMb() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The bytes the program holds on the heap now (glibc's count of allocated blocks), in MiB: unlike
// the resident memory it does not count freed memory the allocator keeps.
inline double liveHeapMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }
