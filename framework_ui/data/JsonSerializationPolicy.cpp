/*
 * Stores an object's fields as one JSON object and reads them back by name. Write and Read set up
 * the root node and pass a JsonArchive over it to the callback that visits the fields. The archive
 * keeps a stack whose top frame is the node being worked on: a Begin call that opens a node pushes
 * a frame and its End call pops it. A Begin that returned false pushed nothing, so it must not be
 * matched by an End.
 */
#include <nlohmann/json.hpp>

#include <vector>

#include "framework_ui/data/SerializationPolicy.h"

namespace OrvaneGames::Data::Serialization {
namespace {

using Json = nlohmann::ordered_json;

/// Walks the fields over a JSON tree: builds it when writing, reads it when reading.
class JsonArchive : public ArchiveOf<JsonArchive> {
public:
    JsonArchive(Json& root, bool reading) : _reading(reading) { _stack.push_back({&root, 0}); }
    bool IsReading() const override { return _reading; }

protected:
    bool BeginObject(const char* name) override {
        Json* child = Child(name);
        if (!child) return false;
        if (_reading && !child->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
        if (!_reading) *child = Json::object();
        _stack.push_back({child, 0});
        return true;
    }
    void EndObject() override { _stack.pop_back(); }
    bool BeginList(const char* name, const std::string&, std::size_t& count) override {
        Json* child = Child(name);
        if (!child) return false;
        if (_reading) {
            if (!child->is_array()) throw std::runtime_error(std::string(name) + " is not a list");
            // Reading reports the stored length through count; when writing, count is left as the
            // caller set it.
            count = child->size();
        } else {
            *child = Json::array();
        }
        _stack.push_back({child, 0});
        return true;
    }
    void EndList() override { _stack.pop_back(); }
    void BeginItem() override {
        // This reference is used up before the push below, which may reallocate the stack and
        // leave it dangling.
        Frame& list = _stack.back();
        if (!_reading) list.node->push_back(nullptr);
        // Reading takes items in order through next, while writing takes the null just appended:
        // with two items already there, size is 3 and the index is 2.
        Json* item = &(*list.node)[_reading ? list.next : list.node->size() - 1];
        ++list.next;
        _stack.push_back({item, 0});
    }
    void EndItem() override { _stack.pop_back(); }
    void BeginPart(const char* part, const std::string&) override {
        Json& entry = *_stack.back().node;
        // Checked first because operator[] below would insert a missing part as null. When
        // writing, that insertion is wanted and also turns the null item into an object.
        if (_reading && !entry.contains(part)) throw std::runtime_error(std::string("Entry without ") + part);
        _stack.push_back({&entry[part], 0});
    }
    void EndPart() override { _stack.pop_back(); }
    void BeginItemObject() override {
        Json& node = *_stack.back().node;
        if (_reading && !node.is_object()) throw std::runtime_error("A list item is not an object");
        if (!_reading) node = Json::object();
    }

    friend class ArchiveOf<JsonArchive>;

private:
    struct Frame {
        // Points into the tree. An ordered_json object keeps its members in a vector, so adding a
        // sibling may move them; a member's frame must be popped before the next member is added.
        Json* node;
        std::size_t next;
    };
    /// The member `name` of the current object; none when reading and it is absent.
    Json* Child(const char* name) {
        Json& node = *_stack.back().node;
        if (_reading) {
            auto it = node.find(name);
            return it == node.end() ? nullptr : &*it;
        }
        return &node[name];
    }
    template <class T>
    void Scalar(const char* name, T& v) {
        Json* child = Child(name);
        // An absent field is no error: the variable keeps the value it had.
        if (!child) return;
        Convert(*child, v);
    }
    template <class T>
    void OwnValue(T& v) {
        Convert(*_stack.back().node, v);
    }
    template <class T>
    void Convert(Json& node, T& v) {
        if (!_reading) {
            node = v;
            return;
        }
        // Checks the kind before converting, since get would turn a boolean into a number. A
        // floating-point field accepts both 5 and 5.5; an integer field accepts 5 but refuses 5.0.
        bool fits = std::is_same_v<T, std::string> ? node.is_string()
                    : std::is_same_v<T, bool>      ? node.is_boolean()
                    : std::is_floating_point_v<T>  ? node.is_number()
                                                   : node.is_number_integer();
        if (!fits) throw std::runtime_error("Value of the wrong kind: " + node.dump());
        v = node.get<T>();
    }

    bool _reading;
    std::vector<Frame> _stack;
};

}  // namespace

std::string JsonSerializationPolicy::Write(const std::string&, const std::function<void(Archive&)>& fields) const {
    Json root = Json::object();
    JsonArchive archive(root, false);
    fields(archive);
    return root.dump();
}

void JsonSerializationPolicy::Read(const std::string& text, const std::string& rootName,
                                   const std::function<void(Archive&)>& fields) const {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Turns the library's exception into the std::runtime_error that RestoreInto promises;
        // empty text ends here too.
        throw std::runtime_error("Unable to read " + rootName + " from JSON: " + e.what());
    }
    if (!root.is_object()) throw std::runtime_error("Unable to read " + rootName + " from JSON: not an object");
    JsonArchive archive(root, true);
    fields(archive);
}

}  // namespace OrvaneGames::Data::Serialization
