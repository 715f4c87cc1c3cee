/*
 * Runs a lister on an output file and turns the outcome into an exit status.
 */
#include "toolkit/lister_start.h"

#include "platform/language.h"
#include "platform/launcher.h"
#include "toolkit/billentyurevar.h"

namespace toolkit {

int list_output(platform::Machine& machine, std::string_view lister, const std::string& output) {
  const bool started = machine.launcher.run_and_wait(lister, {output});
  if (!started) {
    machine.console.writeln(platform::tr_fill("A %s program nem indítható el.", {platform::executable_name(lister)}));
  }
  // Awaited after a failed start too, so the message can be read.
  BILLENTYUREVAR(machine.console);
  return started ? 0 : kListerNotStarted;
}

}  // namespace toolkit
