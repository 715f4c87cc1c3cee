#pragma once
// Keeps measured work from being hoisted out of a timing loop or dropped as unused.

namespace platform {

// A scalar taken as read and possibly changed by something the optimiser cannot see.
template <class T>
inline void do_not_optimize(T& value) {
  asm volatile("" : "+r"(value));
}

// The object behind p, and all memory, taken as read and written here.
inline void clobber_memory(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

}  // namespace platform
