/*
 * Parses XML text into a pugixml document under the header's bounds, in three stages: a byte-size
 * check before parsing, a scan of doctype nodes for entity declarations, then a tree walk that
 * counts depth and nodes. Every refusal carries the unreadable-MIDI string with a detail text. A
 * refusal after a successful parse resets the document, so no refused tree stays in the caller's
 * document.
 */
#include "exchange/xml_guard.h"

#include <string>

#include "core/string_table.h"

namespace kanata {

namespace {

Failure refused(std::string detail) {
  return Failure{kStrUnreadableMidi, std::move(detail)};
}

// Walks the tree without recursion and stops at the first bound passed.
class BoundsWalker : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node&) override {
    // depth() is 0 for the document's direct children, so with a limit of 64 the first node at
    // depth 64 stops the walk.
    if (static_cast<std::size_t>(depth()) >= kMaxXmlDepth) {
      tooDeep = true;
      return false;
    }
    if (++nodes > kMaxXmlNodes) {
      tooMany = true;
      return false;
    }
    return true;
  }
  std::size_t nodes = 0;
  bool tooDeep = false;
  bool tooMany = false;
};

}  // namespace

Result<Done> parseGuardedXml(std::string_view text, pugi::xml_document& doc) {
  if (text.size() > kMaxXmlBytes) {
    return refused("the XML text is larger than " + std::to_string(kMaxXmlBytes >> 20) + " MB");
  }
  const unsigned options = pugi::parse_default | pugi::parse_doctype;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options);
  if (!parsed) {
    return refused(std::string("XML error: ") + parsed.description() + " at byte " +
                   std::to_string(parsed.offset));
  }
  for (const pugi::xml_node node : doc.children()) {
    if (node.type() != pugi::node_doctype) continue;
    if (std::string_view(node.value()).find("ENTITY") != std::string_view::npos) {
      doc.reset();
      return refused("the document declares entities");
    }
  }
  BoundsWalker walker;
  doc.traverse(walker);
  if (walker.tooDeep || walker.tooMany) {
    doc.reset();
    return refused(walker.tooDeep ? "the XML nests deeper than " + std::to_string(kMaxXmlDepth)
                                  : "the XML has too many nodes");
  }
  return Done{};
}

}  // namespace kanata
