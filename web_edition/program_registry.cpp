/*
 * Looks a program up by name, row by row, in a fixed table that pairs each name with its run
 * function.
 */
#include "web_edition/program_registry.h"

#include <array>
#include <utility>

#include "pages/leafmake.h"
#include "pages/leafview.h"
#include "recursion/rectrace.h"
#include "runlength/runpack.h"
#include "runlength/runview.h"
#include "scan/scanbench.h"
#include "timing/choosebench.h"
#include "timing/fibbench.h"
#include "timing/partbench.h"

namespace web_edition {

platform::ProgramBody find_program(std::string_view name) {
  // The size is written out, so a new program needs a row and a higher count: a tenth row alone
  // does not compile, and a count too high leaves a row with an empty name.
  static constexpr std::array<std::pair<std::string_view, platform::ProgramBody>, 9> kPrograms{{
      {"Partbench", partbench::run},
      {"Choosebench", choosebench::run},
      {"Fibbench", fibbench::run},
      {"Scanbench", scanbench::run},
      {"Rectrace", rectrace::run},
      {"Leafmake", leafmake::run},
      {"Leafview", leafview::run},
      {"Runpack", runpack::run},
      {"Runview", runview::run},
  }};
  for (const auto& [program, body] : kPrograms) {
    // Case counts: "partbench" does not match "Partbench".
    if (program == name) return body;
  }
  return nullptr;
}

}  // namespace web_edition
