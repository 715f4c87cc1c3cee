// The recursive forms of Scanbench nest one real call per step, and their deepest nesting,
// N + 1 = 100001 calls, fits the program's stack.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "platform/native/program_main.h"
#include "platform/random.h"
#include "scan/max_selection.h"
#include "scan/scanbench_program.h"
#include "scan/searches.h"
#include "scan/sequence.h"

namespace {

using namespace scanbench;

constexpr unsigned char kPaint = 0xA5;
constexpr std::size_t kPaintedBytes = std::size_t{16} << 20;

struct PaintedRun {
  const std::function<void()>* work;
  unsigned char* low;  // the lowest byte of the thread's stack
  std::size_t reached = 0;
};

// Paints the stack below this frame, over what the thread's start used, runs the work and
// finds the deepest byte it wrote, before the thread's end writes anything more. Neither
// loop writes below the stack pointer: this frame calls the work, so it keeps nothing
// there.
extern "C" [[gnu::no_sanitize_address]] void* run_painted(void* arg) {
  auto* run = static_cast<PaintedRun*>(arg);
  unsigned char* sp = nullptr;
  asm volatile("mov %%rsp, %0" : "=r"(sp));
  for (volatile unsigned char* p = run->low; p < sp; ++p) *p = kPaint;
  (*run->work)();
  const volatile unsigned char* p = run->low;
  while (p < sp && *p == kPaint) ++p;
  run->reached = static_cast<std::size_t>(sp - p);
  return nullptr;
}

// Bytes of stack the work reached below its caller.
std::size_t stack_reached(const std::function<void()>& work) {
  void* stack = mmap(nullptr, kPaintedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  EXPECT_NE(stack, MAP_FAILED);
  PaintedRun run{&work, static_cast<unsigned char*>(stack)};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, stack, kPaintedBytes);
  pthread_t thread;
  EXPECT_EQ(pthread_create(&thread, &attr, run_painted, &run), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  munmap(stack, kPaintedBytes);
  return run.reached;
}

std::unique_ptr<Sequence> ascending(std::uint32_t n) {
  auto s = std::make_unique<Sequence>();
  platform::Random random;
  build_ascending(random, s->X, n);
  return s;
}

// A call writes at least its return address, and frames are 16 bytes apart.
constexpr std::size_t kLeastFrame = 16;

// The same form nesting many calls and one, through the same frames up to it: a recursion
// turned into a loop would reach no deeper for the many.
TEST(ScanStack, EveryRecursiveFormNestsACallPerStep) {
  auto s = ascending(MAXN);
  const std::int32_t absent = s->X[1] + 1;  // the linear forms go all the way down, and so does halving
  bool found = false;
  std::uint32_t position = 0;
  struct Case {
    const char* name;
    std::function<void(std::int32_t)> form;  // of the sought value, or of the length
    std::int32_t deep, shallow;
    std::uint64_t deep_calls;
  };
  const Case cases[] = {
      {"LINELDREK", [&](std::int32_t sought) { s->KERESETT = sought, LINELDREK(*s, MAXN); }, absent, s->X[MAXN],
       MAXN + 1},
      {"LINKERREK", [&](std::int32_t sought) { s->KERESETT = sought, LINKERREK(*s, MAXN, found, position); }, absent,
       s->X[MAXN], MAXN + 1},
      {"LOGELDREK", [&](std::int32_t sought) { s->KERESETT = sought, LOGELDREK(*s, 1, MAXN); }, absent,
       s->X[(1 + MAXN) / 2], 18},
      {"MAXKIVREK", [&](std::int32_t n) { MAXKIVREK(*s, static_cast<std::uint32_t>(n)); }, MAXN, 1, MAXN},
  };
  // MAXRENDREK nests as deep as its first MAXKIVREK whether it recurses or not; the check of
  // its machine code (recursion_Scanbench_MAXRENDREK) stands for it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s->CIKLUSSZAM = 0;
    const std::size_t deep = stack_reached([&] { c.form(c.deep); });
    EXPECT_EQ(s->CIKLUSSZAM, c.deep_calls) << "one count per call";
    s->CIKLUSSZAM = 0;
    const std::size_t shallow = stack_reached([&] { c.form(c.shallow); });
    EXPECT_EQ(s->CIKLUSSZAM, 1u);
    // Every call between the first and the last one adds a whole frame.
    EXPECT_GE(deep, shallow + (c.deep_calls - 2) * kLeastFrame);
  }
}

// A whole MAXRENDREK of MAXN elements makes 5 * 10^9 calls, about 25 s; its deepest point,
// MAXN + 1 nested calls, comes in every one of its first levels. A child process runs it on
// the stack the program declares and is ended once it is through 50 levels.
TEST(ScanStack, DeepestRecursionsOfTheLargestLengthFitTheProgramsStack) {
  void* shared = mmap(nullptr, sizeof(Sequence), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* s = new (shared) Sequence;
  platform::Random random;
  build_ascending(random, s->X, MAXN);
  mix(random, s->X, MAXN, 1.0);
  std::vector<std::int32_t> sorted(&s->X[1], &s->X[1] + MAXN);
  std::sort(sorted.begin(), sorted.end());
  s->KERESETT = sorted.front() - 1;  // absent: both linear forms nest MAXN + 1 calls
  constexpr std::uint64_t kLinear = 2 * (MAXN + 1);
  constexpr std::uint64_t kLevels = 50;

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    platform::run_on_large_stack(kProgram.stack_bytes, [s] {
      bool found = false;
      std::uint32_t position = 0;
      LINELDREK(*s, MAXN);
      LINKERREK(*s, MAXN, found, position);
      MAXRENDREK(*s, MAXN);
      return 0;
    });
    _exit(0);
  }
  // Level j adds MAXN - j + 1 to the count.
  const std::uint64_t through_levels = kLinear + kLevels * MAXN;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int status = 0;
  bool ended = false;
  while (!ended && __atomic_load_n(&s->CIKLUSSZAM, __ATOMIC_RELAXED) < through_levels &&
         std::chrono::steady_clock::now() < deadline) {
    ended = waitpid(child, &status, WNOHANG) == child;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  const bool still_running = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(still_running) << "the child ended on its own, wait status " << status;
  EXPECT_GE(__atomic_load_n(&s->CIKLUSSZAM, __ATOMIC_RELAXED), through_levels);
  for (std::uint32_t i = MAXN - kLevels + 1; i <= MAXN; ++i) {
    ASSERT_EQ(s->X[i], sorted[i - 1]) << "position " << i << " holds its value";
  }
  s->~Sequence();
  munmap(shared, sizeof(Sequence));
}

}  // namespace
