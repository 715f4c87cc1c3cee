/*
 * Runs the recursions one after another on typed arguments and shows each result with its counts.
 * Every evaluation follows the same order: reset the counters, recurse, keep the call tree, then
 * print the block and wait for a key. The recursions share the one Calls member, whose attached
 * record, if there is one, gathers the tree; the trees pile up until the Hanoi stage writes them
 * to the file.
 */
#include "recursion/rectrace.h"

#include <string>

#include "platform/cp852.h"
#include "platform/files.h"
#include "platform/language.h"
#include "recursion/call_tree_drawing.h"
#include "recursion/hanoi.h"
#include "toolkit/beolvas.h"
#include "toolkit/szov.h"
#include "toolkit/text_attributes.h"
#include "toolkit/ujlap.h"

namespace rectrace {

using toolkit::SZOV_unsigned;

Rectrace::Rectrace(platform::Machine& machine)
    : con_(machine.console),
      folder_(machine.folder),
      tree_name_(machine.file("--tree")),
      show_call_tree_(machine.show_call_tree) {
  // Unattached, the recursions count as they always have, and only count.
  if (!tree_name_.empty() || show_call_tree_) calls.record = &record_;
}

void Rectrace::EREDMENYKIIR(std::string_view label, bool shown, std::uint64_t value) {
  // A move trace can leave the cursor in mid-line; the block starts on a fresh one.
  if (con_.where_x() != 1) con_.writeln();
  toolkit::high_intensity(con_);
  con_.write(label);
  if (shown) con_.write_uint(value, 8);
  con_.writeln();
  toolkit::normal_intensity(con_);
  con_.write(platform::tr("    hívásszám:"));
  con_.write_uint(calls.HIVASSZAM, 8);
  con_.write(platform::tr(", max.mélység:"));
  con_.write_uint(calls.MAXMELYSEG, 8);
  con_.writeln();
  con_.read_key();
}

void Rectrace::reset(Recursion recursion) {
  calls.reset();
  if (calls.record != nullptr) record_.begin(recursion);
}

void Rectrace::keep_tree() {
  if (calls.record == nullptr) return;
  // Taken while the counters still hold this evaluation's figures; the next reset clears them.
  trees_.push_back(record_.take(calls));
  if (show_call_tree_) show_call_tree_(svg_call_trees({trees_.back()}));
}

void Rectrace::write_trees() {
  if (tree_name_.empty()) return;
  platform::TextFile svg;
  svg.create_whole(folder_, tree_name_);
  svg.write(svg_call_trees(trees_));
  svg.close();
}

// The recursion comes as a callable so that it starts only after the reset; run before it, its
// calls would be wiped from the counts.
void Rectrace::evaluate(Recursion recursion, const Arguments& arguments,
                        const std::function<std::uint64_t()>& evaluation) {
  reset(recursion);
  const std::uint64_t result = evaluation();
  keep_tree();
  EREDMENYKIIR(call_label(recursion, arguments) + ":", true, result);
}

void Rectrace::hanoi_stage() {
  reset(Recursion::hanoi);
  // Moves number 2^N - 1: N = 6 prints 63, five to a line of 80 columns, so 13 lines; N = 7 would
  // print 127.
  NYOMKOVETES = N < 7;
  if (NYOMKOVETES) {
    con_.write("\r\n");
    con_.writeln(platform::tr_fill("Hanoi(%s) nyomkövetése:", {SZOV_unsigned(N)}));
  }
  HANOI(calls, NYOMKOVETES ? &con_ : nullptr, static_cast<std::uint8_t>(N), 0, 1, 2);
  keep_tree();
  // Before the last block: the file is there once the run can end.
  write_trees();
  EREDMENYKIIR(call_label(Recursion::hanoi, {.n = N}) + ":", false, 0);
}

int Rectrace::run() {
  toolkit::UJLAP_plain(con_, platform::tr("Rekurziók"));
  // The bound of 20 keeps the factorial within 64 bits and HANOI's call count within 32.
  toolkit::BEOLVAS_unsigned_with_bounds(con_, "N", N, 0, 20);
  evaluate(Recursion::fakt, {.n = N}, [this] { return FAKT(calls, N); });
  evaluate(Recursion::fibo, {.n = N}, [this] { return FIBO(calls, N); });
  // K is asked for only now because its upper bound is the N just read; the binomial recursions
  // rely on K <= N.
  toolkit::BEOLVAS_unsigned_with_bounds(con_, "K", K, 0, N);
  evaluate(Recursion::binomp, {.n = N, .k = K}, [this] { return BINOMP(calls, N, K); });
  evaluate(Recursion::binoms, {.n = N, .k = K}, [this] { return BINOMS(calls, N, K); });
  hanoi_stage();
  return 0;
}

int run(platform::Machine& machine) {
  Rectrace program(machine);
  return program.run();
}

}  // namespace rectrace
