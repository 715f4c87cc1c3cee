/*
 * Parses a text as XML and answers XPath queries on it, all through one document and one query
 * context that the object owns. Text that does not parse leaves both null, and queries then find
 * nothing. The nodes handed out belong to the document, so they must not be used after the Svg is
 * gone.
 */
#include "support/svg_document.h"

#include <gtest/gtest.h>
#include <libxml/xpathInternals.h>

namespace testing_support {

Svg::Svg(const std::string& text)
    : doc_(xmlReadMemory(text.data(), static_cast<int>(text.size()), "picture.svg", nullptr, XML_PARSE_NONET),
           xmlFreeDoc) {
  if (doc_ == nullptr) return;
  xpath_.reset(xmlXPathNewContext(doc_.get()));
  // In XPath 1.0 a name without a prefix matches only elements in no namespace, so SVG elements
  // need this one.
  xmlXPathRegisterNs(xpath_.get(), BAD_CAST "s", BAD_CAST "http://www.w3.org/2000/svg");
}

std::vector<xmlNodePtr> Svg::find(const std::string& expression, xmlNodePtr under) const {
  std::vector<xmlNodePtr> nodes;
  if (doc_ == nullptr) return nodes;
  // An expression starting with `//` searches the whole document even with `under`; `.//s:g` stays
  // below it.
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> found(
      under != nullptr ? xmlXPathNodeEval(under, BAD_CAST expression.c_str(), xpath_.get())
                       : xmlXPathEvalExpression(BAD_CAST expression.c_str(), xpath_.get()),
      xmlXPathFreeObject);
  // A failed expression, or one that yields a number or string, has no node set and gives an empty
  // list.
  if (found != nullptr && found->nodesetval != nullptr) {
    for (int i = 0; i < found->nodesetval->nodeNr; ++i) nodes.push_back(found->nodesetval->nodeTab[i]);
  }
  return nodes;
}

xmlNodePtr Svg::one(const std::string& expression, xmlNodePtr under) const {
  const auto nodes = find(expression, under);
  // EXPECT lets the test go on, so callers may receive null or the first of several nodes.
  EXPECT_EQ(nodes.size(), 1u) << expression;
  return nodes.empty() ? nullptr : nodes.front();
}

std::string Svg::attribute(xmlNodePtr node, const char* name) {
  // A null node and a missing attribute both read as empty, on which number() throws.
  if (node == nullptr) return {};
  std::unique_ptr<xmlChar, void (*)(void*)> value(xmlGetProp(node, BAD_CAST name), xmlFree);
  return value ? reinterpret_cast<const char*>(value.get()) : "";
}

std::string Svg::text(xmlNodePtr node) {
  // The content includes the text of nested elements, and libxml2 hands it over as a copy to be
  // freed.
  std::unique_ptr<xmlChar, void (*)(void*)> value(xmlNodeGetContent(node), xmlFree);
  return value ? reinterpret_cast<const char*>(value.get()) : "";
}

}  // namespace testing_support
