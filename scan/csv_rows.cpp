/*
 * Turns measured forms into CSV rows under a fixed header. create hands the header to file_, then
 * each add appends one row whose cells follow the header's order, with translated words in UTF-8.
 * An inversion count, when given, also yields the disorder percentage from order_degree_text.
 */
#include "scan/csv_rows.h"

#include <cstdio>
#include <vector>

#include "platform/language.h"
#include "tables/table_text.h"

namespace scanbench {
namespace {

// The columns: the words of the screen where it has them. A pass is told apart by its number
// within the demonstration, its degree of disorder or its sought value.
std::vector<std::string> header() {
  using platform::tr_utf8;
  // Held once because the seconds heading is built from the same translated word.
  const std::string time(tr_utf8("Ideje"));
  return {std::string(tr_utf8("Bemutató")),
          std::string(tr_utf8("Menet")),
          std::string(tr_utf8("Alak")),
          "N",
          std::string(tr_utf8("Rendezetlenségi fok")),
          std::string(tr_utf8("Keresett")),
          std::string(tr_utf8("Benne van")),
          std::string(tr_utf8("Eredmény")),
          time,
          tables::seconds_column(time),
          std::string(tr_utf8("CiklusSzám")),
          std::string(tr_utf8("invSzám")),
          std::string(tr_utf8("rendFok"))};
}

}  // namespace

std::string order_degree_text(std::uint32_t N, std::uint64_t INVSZAM) {
  // Converting to double first avoids integer overflow and truncating divisions. For N = 50 and
  // 612 inversions, 612 * 200 / 50 / 49 is 49.96, shown as 50.0. N must be at least 2, or a
  // divisor is zero.
  const double RENDFOK = static_cast<double>(INVSZAM) * 200 / N / (N - 1);
  char RENDFOKSZOV[32];
  std::snprintf(RENDFOKSZOV, sizeof RENDFOKSZOV, "%3.1f", RENDFOK);
  return RENDFOKSZOV;
}

void CsvRows::create(platform::Folder& folder, const std::string& name) { file_.create(folder, name, header()); }

void CsvRows::add(std::string_view demonstration, const Pass& pass, std::uint32_t N, const MeasuredForm& form,
                  std::optional<std::uint64_t> INVSZAM) {
  if (!file_.is_open()) return;
  // An absent optional becomes an empty cell, so later values stay under their own headings.
  file_.add_row({std::string(platform::tr_utf8(demonstration)), std::to_string(pass.number),
                 std::string(platform::tr_utf8(form.by.utf8())), std::to_string(N),
                 pass.degree ? tables::significant_text(*pass.degree) : "",
                 pass.sought ? std::to_string(*pass.sought) : "",
                 pass.sought_present ? (*pass.sought_present ? "TRUE" : "FALSE") : "",
                 platform::cp852_to_utf8(form.result), tables::fixed_text(form.time.hundredths(), 5),
                 tables::significant_text(form.time.seconds()), tables::fixed_text(form.loops, 0),
                 INVSZAM ? std::to_string(*INVSZAM) : "", INVSZAM ? order_degree_text(N, *INVSZAM) : ""});
}

}  // namespace scanbench
