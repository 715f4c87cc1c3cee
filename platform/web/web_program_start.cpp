#include "platform/web/web_program_start.h"

#include <emscripten.h>

#include <memory>

#include "platform/cp852.h"
#include "platform/launcher.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_folder.h"

// The page says which program runs: a converter's lister while it runs, then the converter.
EM_JS(void, web_program_runs, (const char* name, int runs), { self.edition.programRuns(UTF8ToString(name), runs); });
// The worker passes the chart to the page, which shows it beside the terminal.
EM_JS(void, web_show_chart, (const char* svg, int length),
      { self.edition.showChart(HEAPU8.slice(svg, svg + length)); });
// And a recursion's call tree, which the page draws beside the terminal to replay it.
EM_JS(void, web_show_call_tree, (const char* svg, int length),
      { self.edition.showCallTree(HEAPU8.slice(svg, svg + length)); });

namespace platform {
namespace {

// Another program in the same worker and folder, on a console of its own.
class WebLauncher final : public Launcher {
 public:
  WebLauncher(Console& console, ProgramLookup lookup, std::uint32_t deepest_recursion)
      : console_(console), lookup_(lookup), deepest_recursion_(deepest_recursion) {}
  bool run_and_wait(std::string_view program, const std::vector<std::string>& arguments) override {
    const std::string name = executable_name(program);
    const Program* started = lookup_(name);
    if (started == nullptr) return false;
    console_.hand_over_terminal();
    web_program_runs(name.c_str(), 1);
    start_in_browser(*started, arguments, lookup_, deepest_recursion_);
    web_program_runs(name.c_str(), 0);
    console_.take_back_terminal();
    return true;
  }

 private:
  Console& console_;
  ProgramLookup lookup_;
  std::uint32_t deepest_recursion_;
};

// The ending of the file an option names: the option's own name ("--csv": csv), but the call
// trees ("--tree") are a picture, read as one.
std::string_view ending_for(std::string_view option) {
  const std::string_view name = option.substr(option.find_first_not_of('-'));
  return name == "tree" ? "svg" : name;
}

// The file each of the program's file options names: "--csv" names "Fibbench.csv".
NamedFiles files_named_after(const Program& program) {
  NamedFiles files;
  for (const std::string_view option : program.file_options) {
    files.emplace(option, std::string(program.name) + "." + std::string(ending_for(option)));
  }
  return files;
}

// The table files of a run, stored together.
std::vector<std::string> names_of(const NamedFiles& files) {
  std::vector<std::string> names;
  for (const auto& [option, name] : files) names.push_back(name);
  return names;
}

// What a program that offers less for the stack says of it.
constexpr Cp852Literal kStackNote = "(A böngésző vermében legfeljebb ennyi fér el.)";

void show_chart(const std::string& svg) { web_show_chart(svg.data(), static_cast<int>(svg.size())); }
void show_call_tree(const std::string& svg) { web_show_call_tree(svg.data(), static_cast<int>(svg.size())); }

// Everything a run uses lives on the heap: when the browser's stack runs out, the worker
// unwinds past the run and still reports the error stop through this console.
struct Run {
  Run(const Program& program, const std::vector<std::string>& args, ProgramLookup lookup,
      std::uint32_t deepest_recursion)
      : console(backend),
        arguments(args),
        files(files_named_after(program)),
        folder(names_of(files)),
        launcher(console, lookup, deepest_recursion) {
    machine.deepest_recursion = deepest_recursion;
    machine.deepest_recursion_note = kStackNote;
    machine.show_chart = show_chart;
    machine.show_call_tree = show_call_tree;
  }
  WebBackend backend;
  Console console;
  WebClock clock;
  Random random;
  std::vector<std::string> arguments;
  NamedFiles files;
  WebFolder folder;
  WebLauncher launcher;
  Machine machine{console, clock, random, arguments, folder, launcher, files};
};

}  // namespace

int start_in_browser(const Program& program, const std::vector<std::string>& arguments, ProgramLookup lookup,
                     std::uint32_t deepest_recursion) {
  const auto run = std::make_unique<Run>(program, arguments, lookup, deepest_recursion);
  return program.body(run->machine);
}

}  // namespace platform
