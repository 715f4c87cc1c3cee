#include "tables/svg_chart.h"

#include "platform/language.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "tables/chart_axes.h"
#include "tables/svg_text.h"
#include "tables/table_text.h"

namespace tables {
namespace {

constexpr double kWidth = 860;
constexpr double kLeft = 90;
constexpr double kRight = 830;
constexpr double kTop = 80;
constexpr double kBottom = 440;
constexpr double kLegendTop = 505;
constexpr double kLegendLine = 22;
// Told apart also by colour-blind readers (the Okabe-Ito colours) and in grey print (the shapes).
constexpr std::string_view kColours[] = {"#0072b2", "#d55e00", "#009e73", "#cc79a7", "#e69f00", "#56b4e9"};
constexpr int kShapes = 4;

// A coordinate: a hundredth of a pixel is finer than any screen.
std::string at(double value) { return printed("%.2f", value); }

// A value as data, exactly enough to read back.
std::string exact(double value) { return printed("%.17g", value); }

struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void take(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  bool empty() const { return low > high; }
};

class Drawing {
 public:
  explicit Drawing(const Chart& chart);
  std::string document();

 private:
  void text(double x, double y, std::string_view anchor, std::string_view attributes, std::string_view content);
  void marker(int form, double x, double y);
  void axes();
  void form(int index);
  void legend(int index);
  std::string points(const std::vector<ChartPoint>& values) const;
  std::string_view colour(int form) const { return kColours[form % std::size(kColours)]; }

  const Chart& chart_;
  std::vector<std::vector<ChartPoint>> fits_;
  LinearAxis x_;
  LogAxis y_;
  std::string out_;
};

LinearAxis argument_axis(const Chart& chart) {
  Extent extent;
  for (const ChartForm& form : chart.forms) {
    for (const GrowthRow& row : form.rows) extent.take(row.argument);
  }
  if (extent.empty()) extent.take(0);
  return LinearAxis(extent.low, extent.high, kLeft, kRight);
}

LogAxis time_axis(const Chart& chart, const std::vector<std::vector<ChartPoint>>& fits) {
  Extent extent;
  for (const ChartForm& form : chart.forms) {
    for (const GrowthRow& row : form.rows) {
      if (row.time > 0) extent.take(row.time);
    }
  }
  for (const std::vector<ChartPoint>& curve : fits) {
    for (const ChartPoint& point : curve) extent.take(point.y);
  }
  if (extent.empty()) extent.take(1);
  return LogAxis(extent.low, extent.high, kBottom, kTop, chart.time_exponent);
}

std::vector<std::vector<ChartPoint>> fits_of(const Chart& chart) {
  std::vector<std::vector<ChartPoint>> fits;
  for (const ChartForm& form : chart.forms) fits.push_back(fit_growth(form.rows));
  return fits;
}

Drawing::Drawing(const Chart& chart)
    : chart_(chart), fits_(fits_of(chart)), x_(argument_axis(chart)), y_(time_axis(chart, fits_)) {}

void Drawing::text(double x, double y, std::string_view anchor, std::string_view attributes, std::string_view content) {
  out_ += "<text x=\"" + at(x) + "\" y=\"" + at(y) + "\" text-anchor=\"" + std::string(anchor) + "\"";
  if (!attributes.empty()) out_ += " " + std::string(attributes);
  out_ += ">" + escaped(content) + "</text>\n";
}

void Drawing::marker(int form, double x, double y) {
  const std::string style =
      "class=\"point\" fill=\"white\" stroke=\"" + std::string(colour(form)) + "\" stroke-width=\"1.8\"";
  switch (form % kShapes) {
    case 0: out_ += "<circle cx=\"" + at(x) + "\" cy=\"" + at(y) + "\" r=\"4.5\" " + style + "/>\n"; break;
    case 1:
      out_ += "<rect x=\"" + at(x - 4) + "\" y=\"" + at(y - 4) + "\" width=\"8\" height=\"8\" " + style + "/>\n";
      break;
    case 2:
      out_ += "<polygon points=\"" + at(x) + "," + at(y - 5.5) + " " + at(x + 5.5) + "," + at(y) + " " + at(x) + "," +
              at(y + 5.5) + " " + at(x - 5.5) + "," + at(y) + "\" " + style + "/>\n";
      break;
    default:
      out_ += "<polygon points=\"" + at(x) + "," + at(y - 5.5) + " " + at(x + 5) + "," + at(y + 4) + " " + at(x - 5) +
              "," + at(y + 4) + "\" " + style + "/>\n";
  }
}

std::string Drawing::points(const std::vector<ChartPoint>& values) const {
  std::string list;
  for (const ChartPoint& point : values) {
    if (!list.empty()) list += ' ';
    list += at(x_.position(point.x)) + "," + at(y_.position(point.y));
  }
  return list;
}

void Drawing::axes() {
  for (double value : y_.between_decades()) {
    const std::string y = at(y_.position(value));
    out_ += "<line x1=\"" + at(kLeft) + "\" y1=\"" + y + "\" x2=\"" + at(kRight) + "\" y2=\"" + y +
            "\" stroke=\"#eeeeee\"/>\n";
  }
  for (const Tick& tick : y_.decades()) {
    const double y = y_.position(tick.value);
    out_ += "<g class=\"y-tick\" data-value=\"" + exact(tick.value) + "\">\n";
    out_ += "<line x1=\"" + at(kLeft - 5) + "\" y1=\"" + at(y) + "\" x2=\"" + at(kRight) + "\" y2=\"" + at(y) +
            "\" stroke=\"#c8c8c8\"/>\n";
    text(kLeft - 9, y + 4, "end", "font-size=\"12\"", tick.label);
    out_ += "</g>\n";
  }
  for (const Tick& tick : x_.ticks()) {
    const double x = x_.position(tick.value);
    out_ += "<g class=\"x-tick\" data-value=\"" + exact(tick.value) + "\">\n";
    out_ += "<line x1=\"" + at(x) + "\" y1=\"" + at(kTop) + "\" x2=\"" + at(x) + "\" y2=\"" + at(kBottom + 5) +
            "\" stroke=\"#e2e2e2\"/>\n";
    text(x, kBottom + 19, "middle", "font-size=\"12\"", tick.label);
    out_ += "</g>\n";
  }
  out_ += "<rect x=\"" + at(kLeft) + "\" y=\"" + at(kTop) + "\" width=\"" + at(kRight - kLeft) + "\" height=\"" +
          at(kBottom - kTop) + "\" fill=\"none\" stroke=\"#444444\"/>\n";
  text((kLeft + kRight) / 2, kBottom + 44, "middle", "font-size=\"14\"", chart_.x_label);
  const std::string middle = at((kTop + kBottom) / 2);
  text(24, (kTop + kBottom) / 2, "middle", "font-size=\"14\" transform=\"rotate(-90 24 " + middle + ")\"",
       chart_.y_label);
}

void Drawing::form(int index) {
  const ChartForm& form = chart_.forms[static_cast<std::size_t>(index)];
  const std::string stroke = "stroke=\"" + std::string(colour(index)) + "\"";
  out_ += "<g class=\"form\" data-form=\"" + escaped(form.name) + "\">\n";
  out_ += "<polyline class=\"theory\" points=\"" + points(fits_[static_cast<std::size_t>(index)]) +
          "\" fill=\"none\" " + stroke + " stroke-width=\"1.5\" stroke-dasharray=\"7 5\"/>\n";
  std::vector<ChartPoint> measured;
  for (const GrowthRow& row : form.rows) {
    if (row.time > 0) measured.push_back({row.argument, row.time});
  }
  out_ += "<polyline class=\"measured\" points=\"" + points(measured) + "\" fill=\"none\" " + stroke +
          " stroke-width=\"2\"/>\n";
  for (const ChartPoint& point : measured) marker(index, x_.position(point.x), y_.position(point.y));
  out_ += "</g>\n";
}

void Drawing::legend(int index) {
  const ChartForm& form = chart_.forms[static_cast<std::size_t>(index)];
  const double y = kLegendTop + index * kLegendLine;
  const std::string stroke = "stroke=\"" + std::string(colour(index)) + "\"";
  out_ += "<g class=\"legend\" data-form=\"" + escaped(form.name) + "\">\n";
  out_ += "<line x1=\"" + at(kLeft) + "\" y1=\"" + at(y - 4) + "\" x2=\"" + at(kLeft + 30) + "\" y2=\"" + at(y - 4) +
          "\" " + stroke + " stroke-width=\"2\"/>\n";
  marker(index, kLeft + 15, y - 4);
  text(kLeft + 38, y, "start", "font-size=\"12\"", form.name + ": " + std::string(platform::tr_utf8("mért")));
  out_ += "<line x1=\"" + at(kLeft + 240) + "\" y1=\"" + at(y - 4) + "\" x2=\"" + at(kLeft + 270) + "\" y2=\"" +
          at(y - 4) + "\" " + stroke + " stroke-width=\"1.5\" stroke-dasharray=\"7 5\"/>\n";
  std::string theory = std::string(platform::tr_utf8("elmélet")) + " ∝ " + form.growth;
  if (fits_[static_cast<std::size_t>(index)].empty()) theory += platform::tr_utf8(": nincs illesztve");
  text(kLeft + 278, y, "start", "font-size=\"12\"", theory);
  out_ += "</g>\n";
}

std::string Drawing::document() {
  const std::string width = at(kWidth);
  const double rule_y = kLegendTop + kLegendLine * static_cast<double>(chart_.forms.size());
  const std::string height = at(rule_y + 8);
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " +
          width + " " + height + "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\">\n";
  out_ += "<title>" + escaped(chart_.title) + "</title>\n";
  out_ += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  text(kWidth / 2, 34, "middle", "font-size=\"20\" font-weight=\"bold\"", chart_.title);
  if (!chart_.gloss.empty()) text(kWidth / 2, 57, "middle", "font-size=\"14\" fill=\"#555555\"", chart_.gloss);
  axes();
  const int forms = static_cast<int>(chart_.forms.size());
  for (int i = 0; i < forms; ++i) form(i);
  for (int i = 0; i < forms; ++i) legend(i);
  const std::string_view rule =
      platform::tr_utf8("Elmélet: illesztve az összes mért pontra, legkisebb négyzetekkel, logaritmikus skálán");
  text(kLeft, rule_y, "start", "class=\"fit-rule\" font-size=\"12\" fill=\"#555555\"", rule);
  out_ += "</svg>\n";
  return std::move(out_);
}

}  // namespace

std::string svg_chart(const Chart& chart) { return Drawing(chart).document(); }

}  // namespace tables
