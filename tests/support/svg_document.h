#pragma once
// An SVG document the programs wrote, read back with a real XML parser.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// XPath expressions name the SVG elements with the prefix s: ("//s:g[@class='legend']").
class Svg {
 public:
  explicit Svg(const std::string& text);
  bool well_formed() const { return doc_ != nullptr; }

  // The nodes an XPath expression finds, below `under` or in the whole document.
  std::vector<xmlNodePtr> find(const std::string& expression, xmlNodePtr under = nullptr) const;
  // The one node it finds; a test failure when there is not exactly one.
  xmlNodePtr one(const std::string& expression, xmlNodePtr under = nullptr) const;

  static std::string attribute(xmlNodePtr node, const char* name);
  static double number(xmlNodePtr node, const char* name) { return std::stod(attribute(node, name)); }
  static std::string text(xmlNodePtr node);

 private:
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> xpath_{nullptr, xmlXPathFreeContext};
};

}  // namespace testing_support
