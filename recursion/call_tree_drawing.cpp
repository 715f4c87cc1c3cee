/*
 * Draws recorded evaluations as one SVG picture, stacked under a title and a legend. Each
 * evaluation becomes a section that copies its tree, cuts it to the drawable size and works out
 * texts, colours, box positions, the deepest chain and the heading once, in its constructor.
 * Drawing afterwards only reads those results, which sit in vectors indexed like the tree's nodes.
 * The picture is built in two passes: the sections are measured first, since the SVG's opening tag
 * needs the full size, and then drawn one below another.
 */
#include "recursion/call_tree_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>

#include "platform/language.h"
#include "recursion/hanoi.h"
#include "recursion/tidy_layout.h"
#include "tables/svg_text.h"

namespace rectrace {
namespace {

using tables::escaped;

constexpr int kMargin = 20;
// Text is never measured, only estimated as characters times this width, so a larger font needs a
// larger value here or labels run out of their boxes.
constexpr int kCharWidth = 8;  // a generous width of a character at the calls' 12 px
constexpr int kHeadingCharWidth = 10;
constexpr int kLine = 15;
constexpr int kPadding = 6;
constexpr int kGap = 10;       // between neighbouring calls
constexpr int kLevelGap = 26;  // between a caller and its callees
constexpr int kHeadingLine = 21;
// Holds the title at y 32 and the legend's three lines at 54, 69 and 84; the first section starts
// at this height, so a longer legend must still fit above it.
constexpr int kTitleHeight = 110;
constexpr int kSectionGap = 24;
constexpr std::string_view kDeepest = "#c0392b";

// Characters, not bytes: the box must fit what is seen.
int characters(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "hívás" has 7 bytes but
  // counts as 5.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string calls_text(std::uint32_t calls) { return number(calls) + " " + std::string(platform::tr_utf8("hívás")); }

// What a call shows under its label: its result, or the move HANOI makes in it.
std::string outcome(const CallTree& tree, const CallNode& node) {
  if (tree.recursion != Recursion::hanoi) return "= " + number(node.result);
  // With no discs there is no move. The empty text makes call() leave out both the line in the box
  // and the addition to the tooltip.
  if (node.arguments.n == 0) return {};
  const auto pegs = peg_names();
  return pegs[node.arguments.source] + "→" + pegs[node.arguments.target];
}

// The arguments as data: "4", "4,2", Hanoi's "2,0,1,2" (discs, source, spare, target).
std::string arguments_data(Recursion recursion, const Arguments& a) {
  switch (recursion) {
    case Recursion::fakt:
    case Recursion::fibo: return number(a.n);
    case Recursion::binomp:
    case Recursion::binoms: return number(a.n) + "," + number(a.k);
    case Recursion::hanoi: break;
  }
  return number(a.n) + "," + number(a.source) + "," + number(a.spare) + "," + number(a.target);
}

// The recursion's name as data, for the replay: Hanoi's calls move discs.
std::string_view recursion_data(Recursion recursion) {
  switch (recursion) {
    case Recursion::fakt: return "fakt";
    case Recursion::fibo: return "fibo";
    case Recursion::binomp: return "binomp";
    case Recursion::binoms: return "binoms";
    case Recursion::hanoi: break;
  }
  return "hanoi";
}

// A light colour for the i-th set of arguments that repeats: hues a golden angle apart stay
// apart however many there are, and black text stays readable on each.
std::string repeat_colour(std::size_t i) {
  constexpr double kSaturation = 0.7, kLightness = 0.82;
  // The hue is brought to the range 0 to 6, whose whole part picks a row of the table below. For i
  // = 1, 137.508 / 60 is about 2.29, so row 2 applies, with green strongest.
  const double hue = std::fmod(static_cast<double>(i) * 137.508, 360.0) / 60;
  const double chroma = (1 - std::fabs(2 * kLightness - 1)) * kSaturation;
  const double second = chroma * (1 - std::fabs(std::fmod(hue, 2) - 1));
  const double rgb[6][3] = {{chroma, second, 0}, {second, chroma, 0}, {0, chroma, second},
                            {0, second, chroma}, {second, 0, chroma}, {chroma, 0, second}};
  // The limit of 5 keeps the index inside the table should the division round up to 6.
  const double* c = rgb[std::min(static_cast<int>(hue), 5)];
  // Lifts all three channels to the wanted lightness. For i = 0 chroma is 0.252 and lift 0.694, so
  // the channels are 0.946, 0.694 and 0.694, which gives #f1b1b1.
  const double lift = kLightness - chroma / 2;
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<int>(std::lround((c[0] + lift) * 255)),
                static_cast<int>(std::lround((c[1] + lift) * 255)), static_cast<int>(std::lround((c[2] + lift) * 255)));
  return hex;
}

// Coordinates must not be negative, as the cast would turn them into huge numbers. The content is
// escaped here, but the attributes go in as they are and must already be valid markup.
std::string text(int x, int y, std::string_view attributes, std::string_view content) {
  std::string out =
      "<text x=\"" + number(static_cast<std::uint64_t>(x)) + "\" y=\"" + number(static_cast<std::uint64_t>(y)) + "\"";
  if (!attributes.empty()) out += " " + std::string(attributes);
  return out + ">" + escaped(content) + "</text>\n";
}

// One evaluation: its heading and its tree, drawn from the origin.
class Section {
 public:
  explicit Section(const CallTree& evaluation);
  int width() const { return std::max(tree_width_, heading_width_) + 2 * kMargin; }
  // Each level takes a box and a gap, less the gap after the last one: 3 levels of 42 px boxes
  // take 3 * 68 - 26 = 178 px below the heading.
  int height() const { return heading_height() + levels_ * (box_height_ + kLevelGap) - kLevelGap; }
  std::string drawing(int top) const;

 private:
  int heading_height() const { return static_cast<int>(heading_.size()) * kHeadingLine + 8; }
  // Depth counts from 1, so the first call sits right under the heading. The value depends on the
  // number of heading lines and is right only once compose_heading() has run.
  int box_y(const CallNode& node) const { return heading_height() + (node.depth - 1) * (box_height_ + kLevelGap); }
  void read_calls();
  void lay_out();
  void mark_deepest_chain();
  void compose_heading();
  std::string edge(std::size_t i) const;
  std::string call(std::size_t i) const;

  // A copy, because cutting changes the nodes while the caller's tree must stay as it is.
  CallTree tree_;
  std::vector<std::vector<std::size_t>> callees_;
  std::vector<std::string> labels_;
  std::vector<std::string> outcomes_;
  std::vector<std::string> fills_;
  std::vector<bool> deepest_;
  // The left edge of each call's box, margin included.
  std::vector<int> x_;
  std::vector<std::string> heading_;
  int box_width_ = 0;
  int box_height_ = 0;
  int tree_width_ = 0;
  int heading_width_ = 0;
  int levels_ = 0;
};

// The order matters. Cutting comes first, as every vector is sized by the nodes that stay;
// read_calls() then gives the box width that lay_out() needs, the callees that
// mark_deepest_chain() follows, and the labels and levels that compose_heading() uses. The tree
// must hold at least one call.
Section::Section(const CallTree& evaluation) : tree_(evaluation) {
  cut_to(tree_, kDrawnCalls);
  read_calls();
  lay_out();
  mark_deepest_chain();
  compose_heading();
}

// Each call's texts and colour, the callees of each, and the size of the boxes.
void Section::read_calls() {
  callees_.resize(tree_.nodes.size());
  // Uses are counted over the kept calls alone, so a label whose repeats were all cut away stays
  // white.
  std::map<std::string, int> uses;
  bool cut = false;
  int widest = 0;
  for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
    const CallNode& node = tree_.nodes[i];
    if (node.parent >= 0) callees_[static_cast<std::size_t>(node.parent)].push_back(i);
    labels_.push_back(call_label(tree_.recursion, node.arguments));
    outcomes_.push_back(outcome(tree_, node));
    ++uses[labels_.back()];
    cut = cut || node.cut;
    widest = std::max({widest, characters(labels_.back()), characters(outcomes_.back()),
                       node.cut ? characters(calls_text(node.calls)) : 0});
    levels_ = std::max(levels_, static_cast<int>(node.depth));
  }
  std::map<std::string, std::string> colours;
  for (const std::string& label : labels_) {
    // The right side of the assignment is evaluated before the new entry is inserted, so the first
    // repeated label gets colour 0, the next one colour 1, in the order they first appear.
    if (uses[label] > 1 && !colours.contains(label)) colours[label] = repeat_colour(colours.size());
    fills_.push_back(uses[label] > 1 ? colours[label] : "#ffffff");
  }
  // All boxes share one size, set by the longest text. If that is "Fibo(5)", 7 characters give 7 *
  // 8 + 12 = 68 px. One cut call is enough to give every box a third line, 57 px high instead of
  // 42.
  box_width_ = widest * kCharWidth + 2 * kPadding;
  box_height_ = (cut ? 3 : 2) * kLine + 2 * kPadding;
}

void Section::lay_out() {
  std::vector<std::int32_t> parents;
  for (const CallNode& node : tree_.nodes) parents.push_back(node.parent);
  for (const double column : tidy_columns(parents)) {
    // A column is one box and one gap wide, and may be fractional: with 68 px boxes, column 1.5
    // lies at 20 + 1.5 * 78 = 137.
    x_.push_back(kMargin + static_cast<int>(std::lround(column * (box_width_ + kGap))));
    tree_width_ = std::max(tree_width_, x_.back() - kMargin + box_width_);
  }
}

// The first call with its result, the bookkeeping's numbers, and where the tree is cut.
void Section::compose_heading() {
  // Hanoi's outcome is a single move, not the result of the evaluation, so its heading has the
  // label alone.
  heading_.push_back(labels_.front() + (tree_.recursion == Recursion::hanoi ? "" : " " + outcomes_.front()));
  heading_.push_back(std::string(platform::tr_utf8("hívásszám:")) + " " + number(tree_.calls) + ", " +
                     std::string(platform::tr_utf8("max. mélység:")) + " " + number(tree_.depth));
  // Cutting removes nodes but leaves the bookkeeping's depth as it was, so fewer levels than that
  // depth means calls are missing from the picture, whether the record or this section dropped
  // them.
  if (levels_ < tree_.depth) {
    const std::string_view shown =
        platform::tr_utf8("szint látható; a szaggatott keretű hívás a részfája hívásait számolja.");
    heading_.push_back(number(static_cast<std::uint64_t>(levels_)) + " " + std::string(shown));
  }
  for (const std::string& line : heading_) {
    heading_width_ = std::max(heading_width_, characters(line) * kHeadingCharWidth);
  }
}

// From the first call down through the first callee of the greatest height at each level.
void Section::mark_deepest_chain() {
  deepest_.assign(tree_.nodes.size(), false);
  std::size_t i = 0;
  for (;;) {
    deepest_[i] = true;
    if (callees_[i].empty()) return;
    // Of equal heights max_element takes the first. Heights include levels that were cut, so the
    // chain leads to the cut call with the deepest hidden part below it, and ends at a call with
    // no kept callees.
    i = *std::max_element(callees_[i].begin(), callees_[i].end(), [this](std::size_t a, std::size_t b) {
      return tree_.nodes[a].height < tree_.nodes[b].height;
    });
  }
}

// Not for the first call, which has no caller to index. The line runs from the middle of the
// caller's lower side to the middle of the callee's upper side.
std::string Section::edge(std::size_t i) const {
  const CallNode& node = tree_.nodes[i];
  const auto caller = static_cast<std::size_t>(node.parent);
  const bool deepest = deepest_[i] && deepest_[caller];
  const std::string stroke = deepest ? "stroke=\"" + std::string(kDeepest) + "\" stroke-width=\"3\""
                                     : std::string("stroke=\"#8a8a8a\" stroke-width=\"1.2\"");
  const auto at = [](int value) { return number(static_cast<std::uint64_t>(value)); };
  return std::string("<line class=\"edge") + (deepest ? " deepest" : "") + "\" data-callee=\"" + number(i) +
         "\" x1=\"" + at(x_[caller] + box_width_ / 2) + "\" y1=\"" + at(box_y(tree_.nodes[caller]) + box_height_) +
         "\" x2=\"" + at(x_[i] + box_width_ / 2) + "\" y2=\"" + at(box_y(node)) + "\" " + stroke + "/>\n";
}

std::string Section::call(std::size_t i) const {
  const CallNode& node = tree_.nodes[i];
  const auto at = [](int value) { return number(static_cast<std::uint64_t>(value)); };
  std::string title = labels_[i];
  if (!outcomes_[i].empty()) title += (tree_.recursion == Recursion::hanoi ? ": " : " ") + outcomes_[i];
  if (node.cut) title += ", " + calls_text(node.calls);
  // The data attributes describe the call to a reader of the SVG: data-order is its place in the
  // nodes, and data-parent refers to that same numbering. The parent goes through std::to_string
  // because it can be -1, which number() would turn into a huge unsigned value.
  std::string out = std::string("<g class=\"call") + (node.cut ? " cut" : "") + (deepest_[i] ? " deepest" : "") +
                    "\" text-anchor=\"middle\" data-order=\"" + number(i) + "\" data-parent=\"" +
                    std::to_string(node.parent) + "\" data-depth=\"" + number(node.depth) + "\" data-arguments=\"" +
                    arguments_data(tree_.recursion, node.arguments) + "\"";
  if (tree_.recursion != Recursion::hanoi) out += " data-result=\"" + number(node.result) + "\"";
  if (node.cut) out += " data-calls=\"" + number(node.calls) + "\" data-height=\"" + number(node.height) + "\"";
  out += ">\n<title>" + escaped(title) + "</title>\n";
  const int y = box_y(node);
  out += "<rect x=\"" + at(x_[i]) + "\" y=\"" + at(y) + "\" width=\"" + at(box_width_) + "\" height=\"" +
         at(box_height_) + "\" rx=\"5\" fill=\"" + fills_[i] + "\" stroke=\"" +
         (deepest_[i] ? std::string(kDeepest) + "\" stroke-width=\"3\"" : std::string("#444444\" stroke-width=\"1\"")) +
         (node.cut ? " stroke-dasharray=\"5 3\"" : "") + "/>\n";
  std::vector<std::string> lines = {labels_[i], outcomes_[i]};
  if (node.cut) lines.push_back(calls_text(node.calls));
  const int middle = x_[i] + box_width_ / 2;
  // An empty line is skipped but keeps its place, so index 1 is always the outcome and index 2 the
  // count. In a box at y 50 the baselines are 67, 82 and 97.
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (lines[line].empty()) continue;
    out += text(middle, y + kPadding + 11 + static_cast<int>(line) * kLine, line == 1 ? "class=\"outcome\"" : "",
                lines[line]);
  }
  return out + "</g>\n";
}

std::string Section::drawing(int top) const {
  std::string out = "<g class=\"evaluation\" data-recursion=\"" + std::string(recursion_data(tree_.recursion)) +
                    "\" data-call=\"" + escaped(labels_.front()) + "\" data-calls=\"" + number(tree_.calls) +
                    "\" data-depth=\"" + number(tree_.depth) + "\" data-width=\"" +
                    number(static_cast<std::uint64_t>(width())) + "\" data-height=\"" +
                    number(static_cast<std::uint64_t>(height())) + "\" transform=\"translate(0 " +
                    number(static_cast<std::uint64_t>(top)) + ")\">\n";
  for (std::size_t line = 0; line < heading_.size(); ++line) {
    const int y = 16 + static_cast<int>(line) * kHeadingLine;
    out += text(kMargin, y,
                line == 0 ? "class=\"heading\" font-size=\"16\" font-weight=\"bold\""
                          : "class=\"counts\" font-size=\"13\"",
                heading_[line]);
  }
  // Edges come before the calls because SVG paints in document order, so the boxes cover the line
  // ends. The loop starts at 1 to pass over the first call.
  out += "<g class=\"edges\">\n";
  for (std::size_t i = 1; i < tree_.nodes.size(); ++i) out += edge(i);
  out += "</g>\n";
  for (std::size_t i = 0; i < tree_.nodes.size(); ++i) out += call(i);
  return out + "</g>\n";
}

}  // namespace

std::string svg_call_trees(const std::vector<CallTree>& trees) {
  std::vector<Section> sections;
  int width = 0;
  int height = kTitleHeight;
  for (const CallTree& tree : trees) {
    // A section reads its first label, so a tree without calls must not reach it; it takes no room
    // in the picture either.
    if (tree.nodes.empty()) continue;
    sections.emplace_back(tree);
    width = std::max(width, sections.back().width());
    height += sections.back().height() + kSectionGap;
  }
  const std::string title(platform::tr_utf8("Rekurziók hívásfái"));
  const std::string_view legend[] = {
      platform::tr_utf8("Azonos szín: azonos argumentumú hívások."),
      platform::tr_utf8("Piros keret: a legmélyebb hívási lánc."),
      platform::tr_utf8("Szaggatott keret: a részfa nincs kirajzolva, csak a hívásai száma."),
  };
  // The legend sets the least width, which also holds when there is no tree to draw.
  for (const std::string_view line : legend) width = std::max(width, characters(line) * kCharWidth + 2 * kMargin);
  const std::string w = number(static_cast<std::uint64_t>(width)), h = number(static_cast<std::uint64_t>(height));
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " +
         h + "\" font-family=\"DejaVu Sans, Verdana, Arial, sans-serif\" font-size=\"12\">\n";
  out += "<title>" + escaped(title) + "</title>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out += text(kMargin, 32, "font-size=\"20\" font-weight=\"bold\"", title);
  for (std::size_t line = 0; line < std::size(legend); ++line) {
    out += text(kMargin, 54 + static_cast<int>(line) * kLine, "class=\"legend\" fill=\"#555555\"", legend[line]);
  }
  // These steps must match the sum made while measuring. Sections 200 and 150 px high start at 110
  // and 334 and end in a picture 508 px high, the last gap serving as the bottom margin.
  int top = kTitleHeight;
  for (const Section& section : sections) {
    out += section.drawing(top);
    top += section.height() + kSectionGap;
  }
  return out + "</svg>\n";
}

}  // namespace rectrace
