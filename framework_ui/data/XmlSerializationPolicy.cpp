/*
 * Stores an object's fields as XML elements under a root named after its type, and reads them back
 * by name. Write builds a document and prints it; Read parses one, refuses a document type and
 * finds the root. Both pass an XmlArchive to the callback that visits the fields. The archive's
 * stack has the current element on top, so a Begin call that pushes a frame needs its End call
 * before the next sibling is visited. Convert joins both directions, with Format making the text
 * and Parse checking it.
 */
#include <pugixml.hpp>

#include <charconv>
#include <sstream>
#include <vector>

#include "framework_ui/data/SerializationPolicy.h"

namespace OrvaneGames::Data::Serialization {
namespace {

/// Walks the fields over an XML tree: one element a field, its text the value.
class XmlArchive : public ArchiveOf<XmlArchive> {
public:
    XmlArchive(pugi::xml_node root, bool reading) : _reading(reading) { _stack.push_back({root, {}, {}}); }
    bool IsReading() const override { return _reading; }

protected:
    bool BeginObject(const char* name) override {
        pugi::xml_node child = Child(name);
        // Reading an absent element gives an empty handle, so the object is skipped and no frame
        // is pushed. Writing appends a new element instead.
        if (!child) return false;
        _stack.push_back({child, {}, {}});
        return true;
    }
    void EndObject() override { _stack.pop_back(); }
    bool BeginList(const char* name, const std::string& itemName, std::size_t& count) override {
        pugi::xml_node child = Child(name);
        if (!child) return false;
        if (_reading) {
            count = 0;
            // Counts only children with the item's name, the same ones BeginItem steps through, so
            // other elements in the list affect neither the count nor the order.
            for (pugi::xml_node item = child.child(itemName.c_str()); item; item = item.next_sibling(itemName.c_str()))
                ++count;
        }
        // When reading, next starts at the first item. When writing, the list element is new and
        // has no items, so next is empty and BeginItem does not use it.
        _stack.push_back({child, child.child(itemName.c_str()), itemName});
        return true;
    }
    void EndList() override { _stack.pop_back(); }
    void BeginItem() override {
        Frame& list = _stack.back();
        pugi::xml_node item;
        if (_reading) {
            item = list.next;
            // Advances before the push below, which may reallocate the stack and invalidate the
            // list reference.
            list.next = list.next.next_sibling(list.itemName.c_str());
        } else {
            item = list.node.append_child(list.itemName.c_str());
        }
        _stack.push_back({item, {}, {}});
    }
    void EndItem() override { _stack.pop_back(); }
    void BeginPart(const char* part, const std::string& valueName) override {
        pugi::xml_node entry = _stack.back().node;
        pugi::xml_node value;
        if (_reading) {
            // A value sits one level deeper than its part, under its type's element, as in
            // <key><string>a</string></key>. A lookup on an empty handle gives another empty
            // handle, so a missing part and a value of another type both end in the error below.
            value = entry.child(part).child(valueName.c_str());
            if (!value) throw std::runtime_error(std::string("Entry without ") + part);
        } else {
            value = entry.append_child(part).append_child(valueName.c_str());
        }
        _stack.push_back({value, {}, {}});
    }
    void EndPart() override { _stack.pop_back(); }
    // Nothing to prepare: an element can take child elements as it is.
    void BeginItemObject() override {}

    friend class ArchiveOf<XmlArchive>;

private:
    struct Frame {
        pugi::xml_node node;
        pugi::xml_node next;  ///< the next item of a list being read
        std::string itemName;
    };
    pugi::xml_node Child(const char* name) {
        pugi::xml_node node = _stack.back().node;
        return _reading ? node.child(name) : node.append_child(name);
    }
    template <class T>
    void Scalar(const char* name, T& v) {
        pugi::xml_node child = Child(name);
        if (child) Convert(child, v);
    }
    template <class T>
    void OwnValue(T& v) {
        Convert(_stack.back().node, v);
    }
    template <class T>
    void Convert(pugi::xml_node node, T& v) {
        if (_reading) {
            // An element without text gives an empty string. That is a valid string value, but
            // Parse refuses it for a boolean or a number; only an absent element leaves the
            // variable unchanged.
            Parse(node.child_value(), v, node.name());
            return;
        }
        node.append_child(pugi::node_pcdata).set_value(Format(v).c_str());
    }
    static std::string Format(const std::string& v) { return v; }
    // For a bool this plain overload wins over the template below, so the text is a word and not a
    // number. The bool overload of Parse is chosen the same way.
    static std::string Format(bool v) { return v ? "true" : "false"; }
    template <class N>
    static std::string Format(N v) {
        char buffer[64];
        // Uses no locale, so the decimal sign is always a dot. Floating-point values get the
        // shortest text that reads back to the same value: a float 0.1 becomes 0.1. The 64 bytes
        // are ample for that and for 64-bit integers.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::string(buffer, end);
    }
    static void Parse(const std::string& text, std::string& v, const char*) { v = text; }
    static void Parse(const std::string& text, bool& v, const char* name) {
        if (text == "true") v = true;
        else if (text == "false") v = false;
        else throw std::runtime_error(std::string(name) + " is not a boolean: " + text);
    }
    template <class N>
    static void Parse(const std::string& text, N& v, const char* name) {
        N parsed{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be one number in N's range. For "12px" parsing stops at the p, so
        // end is not the end of the text and the value is refused. The variable is assigned only
        // after this check.
        if (ec != std::errc() || end != text.data() + text.size() || text.empty())
            throw std::runtime_error(std::string(name) + " is not a number: " + text);
        v = parsed;
    }

    bool _reading;
    std::vector<Frame> _stack;
};

}  // namespace

std::string XmlSerializationPolicy::Write(const std::string& rootName, const std::function<void(Archive&)>& fields) const {
    pugi::xml_document doc;
    // An explicit declaration is added so that the encoding is named; the one the library adds by
    // itself has only the version.
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    XmlArchive archive(doc.append_child(rootName.c_str()), false);
    fields(archive);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

void XmlSerializationPolicy::Read(const std::string& text, const std::string& rootName,
                                  const std::function<void(Archive&)>& fields) const {
    pugi::xml_document doc;
    // The document type is parsed only to be refused: no DTD, so no entity of any kind is expanded.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed) throw std::runtime_error("Unable to read " + rootName + " from XML: " + parsed.description());
    for (pugi::xml_node node : doc.children())
        if (node.type() == pugi::node_doctype)
            throw std::runtime_error("Unable to read " + rootName + " from XML: a document type is not accepted");
    // The root must carry the type's name, so a document stored for another type is refused here
    // instead of being read as an object with all its fields absent.
    pugi::xml_node root = doc.child(rootName.c_str());
    if (!root) throw std::runtime_error("Unable to read " + rootName + " from XML: no <" + rootName + "> element");
    XmlArchive archive(root, true);
    fields(archive);
}

}  // namespace OrvaneGames::Data::Serialization
