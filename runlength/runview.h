#pragma once
// The run-length lister: lists a coded file page by page with numbered lines, decoded (mode N)
// or with every coded run shown as a highlighted token (mode K).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/machine.h"

namespace runview {

// Every letter a to z as its capital, every other character as it is.
std::string NAGYBETUS(std::string_view S);

class Runview {
 public:
  explicit Runview(platform::Machine& machine) : machine_(machine), con_(machine.console) {}
  int run();

  // Lists BE from its marker byte on in mode MOD, then closes it.
  void list();

  std::string FAJLNEV;  // as the file system gets it (UTF-8)
  platform::TextFile BE;
  std::uint8_t MOD = 0;

 private:
  void ask_for_mode();
  void new_page();
  void line_prefix();
  // `more`: the file goes on after what was just read.
  void show_run(bool more);
  void show_token(bool more);
  void take(std::uint8_t byte, bool more);
  void settle_cr(bool more);
  void end_line(bool more);
  void turn_page_if_full(bool more);
  // The decoded bytes go to the console a piece at a time, as the paged lister's lines do: a
  // console operation for each byte would be a write for each byte to a pipe.
  void show(std::uint8_t byte, std::int32_t times = 1);
  void show_piece();

  platform::Machine& machine_;
  platform::Console& con_;
  std::uint8_t JEL = 0;
  std::uint8_t KAR = 0;
  std::int32_t FUTAMHOSSZ = 0;
  std::int32_t LAPSOR = 0;
  std::int32_t LAPSZAM = 0;
  std::string piece_;
  bool after_cr_ = false;  // a CR shown by no line end yet: CR LF or a lone CR
};

int run(platform::Machine& machine);

}  // namespace runview
