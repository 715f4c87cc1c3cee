// What the worker script calls in the module: start a program, report the stack's end as
// the error stop it is, and tell whether the programs can open a file of a given name.
#include <emscripten.h>

#include "platform/console.h"
#include "platform/cp852.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/web/web_program_start.h"
#include "web_edition/program_registry.h"
#include "web_edition/recursion_depth.h"

extern "C" {

// The program's status; -1 for a name that is none of the nine. It shows its texts in the
// page's language (Hungarian where the module has no catalogue for it). A program whose
// recursions nest deeper than a few hundred calls has its depth probe, which measures the
// stack first, unless the caller gives the depth (nonzero).
EMSCRIPTEN_KEEPALIVE int edition_run(const char* program, const char* language, unsigned deepest_recursion) {
  const platform::Program* found = web_edition::find_program(program);
  if (found == nullptr) return -1;
  platform::use_language(language);
  if (deepest_recursion == 0) {
    deepest_recursion =
        found->depth_probe != nullptr ? found->depth_probe(web_edition::stack_holds) : platform::kUnboundedRecursion;
  }
  return platform::start_in_browser(*found, {}, web_edition::find_program, deepest_recursion);
}

// The browser ran out of stack in a recursion: the error stop of a stack too small, at the
// code offset where the stack ran out.
EMSCRIPTEN_KEEPALIVE void edition_stack_exhausted(unsigned offset) {
  platform::runtime_error_at(platform::stop_number::kStackOverflow,
                             reinterpret_cast<const void*>(std::uintptr_t{offset}));
}

// A name a program can be given at its file prompt: typeable in code page 852, no folder,
// no control character, not too long for the file system.
EMSCRIPTEN_KEEPALIVE int edition_name_usable(const char* utf8) {
  const std::string name = utf8;
  if (name.empty() || name == "." || name == ".." || name.size() > platform::kMaxNameLength) return 0;
  for (const char c : name) {
    if (c == '/' || static_cast<unsigned char>(c) < ' ' || c == 127) return 0;
  }
  return platform::cp852_to_utf8(platform::utf8_to_cp852(name)) == name ? 1 : 0;
}
}
