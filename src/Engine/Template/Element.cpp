/*
 * Parses XML text with pugixml and copies it into elements that carry their file and line, so that
 * later stages can blame the right place. Reader notes the line breaks first, then walks the tree
 * and turns pugixml's byte offsets into line numbers. Errors leave through SourceLine::Fail as a
 * MarkupError, and Blame gives other exceptions that form.
 */
#include "Engine/Template/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace Vorlan::Engine {
namespace {

/// Turns a parsed document into elements that know their lines.
class Reader {
 public:
  Reader(std::string_view xml, std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {
    for (std::size_t at = 0; (at = xml.find('\n', at)) != std::string_view::npos; ++at) breaks_.push_back(at);
  }

  [[nodiscard]] SourceLine LineAt(std::ptrdiff_t offset) const {
    const auto before = std::lower_bound(breaks_.begin(), breaks_.end(), static_cast<std::size_t>(offset));
    return {file_, static_cast<int>(before - breaks_.begin()) + 1};
  }

  [[nodiscard]] Element Read(const pugi::xml_node& node, int depth = 0) const {
    Element element{.tag = node.name(), .where = LineAt(node.offset_debug())};
    // The root has depth 0, so 65 levels pass. Checking before the children are read bounds the
    // recursion.
    if (depth > MaxDepth) element.where.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) Add(element, attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Read(child, depth + 1));
      } else {
        // Text and CDATA arrive here. Text in two pieces around a child element, or beside a
        // `text` attribute, fails in Add as given twice.
        Add(element, "text", child.value());
      }
    }
    return element;
  }

 private:
  static constexpr int MaxDepth = 64;

  static void Add(Element& element, const char* name, const char* value) {
    if (element.Find(name)) element.where.Fail(fmt::format("{} is given twice", name));
    element.attributes.push_back({name, value});
  }

  std::shared_ptr<const std::string> file_;
  std::vector<std::size_t> breaks_;
};

}  // namespace

std::string SourceLine::ToString() const { return fmt::format("{}:{}", file ? *file : "?", line); }

void SourceLine::Fail(std::string_view message) const { throw MarkupError(fmt::format("{}: {}", ToString(), message)); }

void SourceLine::Blame(std::string_view subject, const std::function<void()>& action) const { Blame(subject, {}, action); }

void SourceLine::Blame(std::string_view owner, std::string_view field, const std::function<void()>& action) const {
  try {
    action();
  } catch (const MarkupError&) {
    // This error already names a line, and the innermost one is the most exact, so outer calls of
    // Blame leave it alone.
    throw;
  } catch (const std::exception& error) {
    Fail(field.empty() ? fmt::format("{}: {}", owner, error.what()) : fmt::format("{}.{}: {}", owner, field, error.what()));
  }
}

Element Element::Parse(std::string_view xml, std::string file) {
  const Reader reader(xml, std::move(file));
  pugi::xml_document document;
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
  if (!result) reader.LineAt(result.offset).Fail(result.description());
  const pugi::xml_node root = document.document_element();
  if (root.next_sibling()) reader.LineAt(root.next_sibling().offset_debug()).Fail("a file has one root element");
  return reader.Read(root);
}

const std::string* Element::Find(std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return &attribute.value;
  }
  return nullptr;
}

void Element::FailOnMissing(std::string_view name) const { where.Fail(fmt::format("<{}> needs {}", tag, name)); }

}  // namespace Vorlan::Engine
