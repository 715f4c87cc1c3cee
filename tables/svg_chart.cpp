/*
 * Draws a timing table, or several runs of one, as an SVG document built up in a single string.
 * The forms are gathered into a Frame, and a Drawing made from it fixes both axes from the extent
 * of the data before anything is written. open() then writes the head, the titles and the axes,
 * the two chart functions add lines, markers and legend in groups, and close() hands the string
 * over. Later elements cover earlier ones, so the order of the calls decides what stays visible.
 */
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

// Positions are in the SVG's own units, with y growing downwards: kTop is less than kBottom, and
// the legend lies below the plot.
constexpr double kWidth = 860;
constexpr double kLeft = 90;
constexpr double kRight = 830;
constexpr double kTop = 80;
constexpr double kBottom = 440;
constexpr double kLegendTop = 505;
constexpr double kLegendLine = 22;
// Told apart also by colour-blind readers (the Okabe-Ito colours) and in grey print (the shapes).
constexpr std::string_view kColours[] = {"#0072b2", "#d55e00", "#009e73", "#cc79a7", "#e69f00", "#56b4e9"};
// Must agree with the cases in marker(). With six colours and four shapes indexed alike, a pair
// first repeats at the 13th form.
constexpr int kShapes = 4;

// A coordinate: a hundredth of a pixel is finer than any screen.
std::string at(double value) { return printed("%.2f", value); }

// A value as data, exactly enough to read back.
std::string exact(double value) { return printed("%.17g", value); }

// Starts inverted, with low above high, so the first value taken sets both ends and empty() needs
// no flag.
struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void take(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  bool empty() const { return low > high; }
};

// What a drawing shows, whether one run or several: the texts and every form on its axes.
struct Frame {
  std::string_view title;
  std::string_view gloss;
  std::string_view x_label;
  std::string_view y_label;
  int time_exponent;
  std::vector<const ChartForm*> forms;
};

// Calls go in order: open() once, then the parts, then close() once. A form's number is its place
// in Frame::forms, and the same number selects its curve in the fits.
class Drawing {
 public:
  // `fits`: the theory's curve of each form, or none.
  Drawing(const Frame& frame, std::vector<std::vector<ChartPoint>> fits);
  void open(double height);
  std::string close();

  void text(double x, double y, std::string_view anchor, std::string_view attributes, std::string_view content);
  void marker(std::string_view colour, int shape, double x, double y);
  void theory(int form, std::string_view colour);
  void measured(int form, std::string_view colour, int shape);
  // A legend line's sample of a line: solid, or dashed as a theory's.
  void sample(double x, double y, std::string_view colour, bool dashed);
  void raw(std::string_view svg) { out_ += svg; }
  bool fitted(int form) const { return !fits_[static_cast<std::size_t>(form)].empty(); }

 private:
  void axes();
  std::string points(const std::vector<ChartPoint>& values) const;

  // A reference, so the Frame must live as long as the Drawing and have all its forms before the
  // constructor measures them.
  const Frame& frame_;
  // Must stay declared before y_, whose initialiser reads it; members are initialised in the order
  // of declaration.
  std::vector<std::vector<ChartPoint>> fits_;
  LinearAxis x_;
  LogAxis y_;
  std::string out_;
};

std::string_view colour(int index) { return kColours[static_cast<std::size_t>(index) % std::size(kColours)]; }

LinearAxis argument_axis(const Frame& frame) {
  Extent extent;
  for (const ChartForm* form : frame.forms) {
    for (const GrowthRow& row : form->rows) extent.take(row.argument);
  }
  // With no rows at all the axis is built around 0, since infinite ends would give no usable
  // positions.
  if (extent.empty()) extent.take(0);
  return LinearAxis(extent.low, extent.high, kLeft, kRight);
}

// The fitted curves count towards the extent as well as the measured times, so a theory that runs
// above or below the measurements still fits in the frame.
LogAxis time_axis(const Frame& frame, const std::vector<std::vector<ChartPoint>>& fits) {
  Extent extent;
  for (const ChartForm* form : frame.forms) {
    for (const GrowthRow& row : form->rows) {
      // A zero time has no logarithm and would pull the low end down to minus infinity.
      if (row.time > 0) extent.take(row.time);
    }
  }
  for (const std::vector<ChartPoint>& curve : fits) {
    for (const ChartPoint& point : curve) extent.take(point.y);
  }
  if (extent.empty()) extent.take(1);
  // Start is kBottom and end is kTop, which turns the axis over so that longer times stand higher.
  return LogAxis(extent.low, extent.high, kBottom, kTop, frame.time_exponent);
}

// The parameter is moved from at once, so the time axis has to read the member fits_ and not
// `fits`.
Drawing::Drawing(const Frame& frame, std::vector<std::vector<ChartPoint>> fits)
    : frame_(frame), fits_(std::move(fits)), x_(argument_axis(frame)), y_(time_axis(frame, fits_)) {}

// Assigns out_ where the other methods append, so anything added earlier would be lost. The white
// ground and the axes go in first and lie beneath the forms.
void Drawing::open(double height_value) {
  const std::string width = at(kWidth);
  const std::string height = at(height_value);
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " +
          width + " " + height + "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\">\n";
  out_ += "<title>" + escaped(frame_.title) + "</title>\n";
  out_ += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  text(kWidth / 2, 34, "middle", "font-size=\"20\" font-weight=\"bold\"", frame_.title);
  if (!frame_.gloss.empty()) text(kWidth / 2, 57, "middle", "font-size=\"14\" fill=\"#555555\"", frame_.gloss);
  axes();
}

std::string Drawing::close() {
  out_ += "</svg>\n";
  // The string is moved out, so the Drawing is finished after this call.
  return std::move(out_);
}

// `content` is escaped here, but `anchor` and `attributes` go in as they are and must already be
// valid markup.
void Drawing::text(double x, double y, std::string_view anchor, std::string_view attributes, std::string_view content) {
  out_ += "<text x=\"" + at(x) + "\" y=\"" + at(y) + "\" text-anchor=\"" + std::string(anchor) + "\"";
  if (!attributes.empty()) out_ += " " + std::string(attributes);
  out_ += ">" + escaped(content) + "</text>\n";
}

// The white fill hides the line running under the marker, which works only if the line was written
// before it. The shape number wraps at kShapes: circle, square, diamond, triangle.
void Drawing::marker(std::string_view colour, int shape, double x, double y) {
  const std::string style =
      "class=\"point\" fill=\"white\" stroke=\"" + std::string(colour) + "\" stroke-width=\"1.8\"";
  switch (shape % kShapes) {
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

// Gives the "x,y x,y" list of a polyline. Values of y must be above zero, as they pass through a
// logarithm; both callers see to that.
std::string Drawing::points(const std::vector<ChartPoint>& values) const {
  std::string list;
  for (const ChartPoint& point : values) {
    if (!list.empty()) list += ' ';
    list += at(x_.position(point.x)) + "," + at(y_.position(point.y));
  }
  return list;
}

// Goes from faint to strong: the lines between decades, the decades, the argument's ticks, and the
// frame last so that no grid line crosses it.
void Drawing::axes() {
  for (double value : y_.between_decades()) {
    const std::string y = at(y_.position(value));
    out_ += "<line x1=\"" + at(kLeft) + "\" y1=\"" + y + "\" x2=\"" + at(kRight) + "\" y2=\"" + y +
            "\" stroke=\"#eeeeee\"/>\n";
  }
  for (const Tick& tick : y_.decades()) {
    const double y = y_.position(tick.value);
    // The tick's value goes along with 17 significant digits, enough to restore the same double,
    // while the label shows a rounded one.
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
  text((kLeft + kRight) / 2, kBottom + 44, "middle", "font-size=\"14\"", frame_.x_label);
  const std::string middle = at((kTop + kBottom) / 2);
  // Turned about its own anchor point, (24, 260), so the label stays in place and reads upwards.
  text(24, (kTop + kBottom) / 2, "middle", "font-size=\"14\" transform=\"rotate(-90 24 " + middle + ")\"",
       frame_.y_label);
}

// A form without a fit has an empty curve, and the polyline then has no points and draws nothing.
void Drawing::theory(int form, std::string_view colour) {
  out_ += "<polyline class=\"theory\" points=\"" + points(fits_[static_cast<std::size_t>(form)]) +
          "\" fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"1.5\" stroke-dasharray=\"7 5\"/>\n";
}

void Drawing::measured(int form, std::string_view colour, int shape) {
  std::vector<ChartPoint> measured;
  for (const GrowthRow& row : frame_.forms[static_cast<std::size_t>(form)]->rows) {
    // A row left out leaves no gap: the line joins its neighbours directly.
    if (row.time > 0) measured.push_back({row.argument, row.time});
  }
  out_ += "<polyline class=\"measured\" points=\"" + points(measured) + "\" fill=\"none\" stroke=\"" +
          std::string(colour) + "\" stroke-width=\"2\"/>\n";
  for (const ChartPoint& point : measured) marker(colour, shape, x_.position(point.x), y_.position(point.y));
}

// `y` is the baseline of the text beside it; 4 higher brings the line to about the middle of the
// letters.
void Drawing::sample(double x, double y, std::string_view colour, bool dashed) {
  out_ += "<line x1=\"" + at(x) + "\" y1=\"" + at(y - 4) + "\" x2=\"" + at(x + 30) + "\" y2=\"" + at(y - 4) +
          "\" stroke=\"" + std::string(colour) + "\"" +
          (dashed ? " stroke-width=\"1.5\" stroke-dasharray=\"7 5\"/>\n" : " stroke-width=\"2\"/>\n");
}

double legend_line(std::size_t index) { return kLegendTop + kLegendLine * static_cast<double>(index); }

// Opens a group that the caller must close with "</g>". Just the name is escaped; the other two go
// in unchanged.
std::string group(std::string_view kind, std::string_view attribute, std::string_view name) {
  return "<g class=\"" + std::string(kind) + "\" data-" + std::string(attribute) + "=\"" + escaped(name) + "\">\n";
}

// One run: each form in a colour and a shape of its own, beside its theory's curve.
std::string one_run(const Chart& chart) {
  Frame frame{chart.title, chart.gloss, chart.x_label, chart.y_label, chart.time_exponent, {}};
  std::vector<std::vector<ChartPoint>> fits;
  for (const ChartForm& form : chart.forms) {
    frame.forms.push_back(&form);
    // One curve is added for each form, even an empty one, so that the indices of fits and
    // frame.forms agree.
    fits.push_back(fit_growth(form.rows));
  }
  Drawing drawing(frame, std::move(fits));
  // The rule takes the line after the last form and sets the height: three forms put it at 571 and
  // make the drawing 579 high.
  const double rule_y = legend_line(chart.forms.size());
  drawing.open(rule_y + 8);
  const int forms = static_cast<int>(chart.forms.size());
  for (int i = 0; i < forms; ++i) {
    drawing.raw(group("form", "form", chart.forms[static_cast<std::size_t>(i)].name));
    drawing.theory(i, colour(i));
    drawing.measured(i, colour(i), i);
    drawing.raw("</g>\n");
  }
  for (int i = 0; i < forms; ++i) {
    const ChartForm& form = chart.forms[static_cast<std::size_t>(i)];
    const double y = legend_line(static_cast<std::size_t>(i));
    drawing.raw(group("legend", "form", form.name));
    drawing.sample(kLeft, y, colour(i), false);
    // 15 along is the middle of the sample's 30, so the legend shows the marker on its line as the
    // plot does.
    drawing.marker(colour(i), i, kLeft + 15, y - 4);
    drawing.text(kLeft + 38, y, "start", "font-size=\"12\"", form.name + ": " + std::string(platform::tr_utf8("mért")));
    drawing.sample(kLeft + 240, y, colour(i), true);
    std::string theory = std::string(platform::tr_utf8("elmélet")) + " ∝ " + form.growth;
    // fit_growth() found no row with both a time and a growth above zero, so the legend says why
    // no dashed curve appears.
    if (!drawing.fitted(i)) theory += platform::tr_utf8(": nincs illesztve");
    drawing.text(kLeft + 278, y, "start", "font-size=\"12\"", theory);
    drawing.raw("</g>\n");
  }
  const std::string_view rule =
      platform::tr_utf8("Elmélet: illesztve az összes mért pontra, legkisebb négyzetekkel, logaritmikus skálán");
  drawing.text(kLeft, rule_y, "start", "class=\"fit-rule\" font-size=\"12\" fill=\"#555555\"", rule);
  return drawing.close();
}

// The form of each shape, named as the first run that has it names it.
std::vector<std::string_view> form_names(const Comparison& comparison) {
  std::vector<std::string_view> names;
  for (const ChartSeries& series : comparison.series) {
    // Continues where the names so far end: if the first run has two forms and the second three,
    // the first two names come from the first run and the third from the second.
    for (std::size_t i = names.size(); i < series.forms.size(); ++i) names.push_back(series.forms[i].name);
  }
  return names;
}

constexpr std::string_view kKeyColour = "#444444";

std::string runs_compared(const Comparison& comparison) {
  Frame frame{comparison.title, {}, comparison.x_label, comparison.y_label, comparison.time_exponent, {}};
  for (const ChartSeries& series : comparison.series) {
    // Lays the forms of all runs end to end; the drawing loop below counts `form` in the same
    // order.
    for (const ChartForm& form : series.forms) frame.forms.push_back(&form);
  }
  // No fits are passed, so theory() and fitted(), which index them, must not be called on this
  // drawing.
  Drawing drawing(frame, {});
  const std::vector<std::string_view> shapes = form_names(comparison);
  const std::size_t runs = comparison.series.size();
  // The shapes' key takes one more line when there is one: two runs with forms give 505 + 2 * 22 +
  // 8 = 557.
  drawing.open(legend_line(runs + (shapes.empty() ? 0 : 1)) + 8);
  int form = 0;
  for (std::size_t s = 0; s < runs; ++s) {
    const ChartSeries& series = comparison.series[s];
    const int run = static_cast<int>(s);
    drawing.raw(group("series", "series", series.name));
    // `form` runs on across the runs while f restarts: with two forms a run, the second run's
    // first form is number 2, in colour 1 and shape 0.
    for (std::size_t f = 0; f < series.forms.size(); ++f, ++form) {
      drawing.raw(group("form", "form", series.forms[f].name));
      drawing.measured(form, colour(run), static_cast<int>(f));
      drawing.raw("</g>\n");
    }
    drawing.raw("</g>\n");
    const double y = legend_line(s);
    drawing.raw(group("legend", "series", series.name));
    drawing.sample(kLeft, y, colour(run), false);
    drawing.text(kLeft + 38, y, "start", "font-size=\"12\"", series.name);
    drawing.raw("</g>\n");
  }
  // The shapes' key on a line of its own, as far apart as the width allows.
  const double y = legend_line(runs);
  // Four shapes share the width of 740 at 185 each; a long name is not shortened. The max() avoids
  // dividing by zero when there are none.
  const double step = (kRight - kLeft) / static_cast<double>(std::max<std::size_t>(shapes.size(), 1));
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const double x = kLeft + step * static_cast<double>(i);
    drawing.raw(group("legend", "form", shapes[i]));
    // Grey, because here a colour stands for a run and the key explains just the shape.
    drawing.marker(kKeyColour, static_cast<int>(i), x + 5, y - 4);
    drawing.text(x + 16, y, "start", "font-size=\"12\"", shapes[i]);
    drawing.raw("</g>\n");
  }
  return drawing.close();
}

}  // namespace

std::string svg_chart(const Chart& chart) { return one_run(chart); }

std::string svg_comparison(const Comparison& comparison) { return runs_compared(comparison); }

}  // namespace tables
