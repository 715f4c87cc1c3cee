#pragma once
// Times that are compared with each other, measured by turns: a shared machine runs
// faster and slower for seconds at a time, so measuring one after the other skews a ratio.
// Alternating gives every run the same mix of speeds, and the median leaves out batches
// that other work interrupted.
#include <functional>
#include <string>
#include <vector>

namespace bench {

// One sample of a measured piece of work.
using Work = std::function<void()>;

// Seconds per call of each work, the median of batches of at least 10 ms taken by turns
// over a second, and over two rounds at least.
std::vector<double> alternately(const std::vector<Work>& works);

// Registers one benchmark per name; each repetition of them reports its time from one
// alternated measurement of all the works, made when the first of them needs it. Where units are given,
// the time is per unit of its work (a sort's n log2 n, say) rather than per call. `prepare`,
// when given, runs once before that measurement (large inputs are written only when measured).
// Each runner has its own: Google Benchmark's (bench/main.cpp), Windows' figures program's.
void register_alternated(const std::vector<std::string>& names, std::vector<Work> works, std::vector<double> units = {},
                         std::function<void()> prepare = {});

}  // namespace bench
