#pragma once
// Keeps a measured result from being dropped as unused, and a measured input from being folded
// into the work at compile time: the value, and all memory, are taken as read (and a variable as
// possibly changed) by something the optimiser cannot see.
#include <type_traits>

namespace bench {

// A value that fits a register goes through one; anything larger stays in memory.
template <class T>
inline constexpr bool kInRegister = std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*);

template <class T>
inline void keep(T& value) {
  if constexpr (kInRegister<T>) {
    asm volatile("" : "+r"(value) : : "memory");
  } else {
    asm volatile("" : "+m"(value) : : "memory");
  }
}

template <class T>
inline void keep(const T& value) {
  if constexpr (kInRegister<T>) {
    asm volatile("" : : "r"(value) : "memory");
  } else {
    asm volatile("" : : "m"(value) : "memory");
  }
}

}  // namespace bench
