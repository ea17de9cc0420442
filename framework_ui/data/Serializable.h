#pragma once
// XML-serializable dictionary and list types, the field attribute and the binary object base.

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework_ui/commands/TypeAttributes.h"
#include "framework_ui/data/SerializationPolicy.h"

namespace OrvaneGames::Data::Serialization {

/// A dictionary that writes and reads itself as XML: one "item" element an entry, holding "key" and "value"
/// elements, each with the value under its own type's element.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    static constexpr const char* KEYS = "___keys";

    void* GetSchema() const { return nullptr; }

    /// Appends the entries to `writer`, the dictionary's enclosing element.
    void WriteXml(pugi::xml_node writer) const {
        for (const auto& [key, value] : *this) {
            pugi::xml_node item = writer.append_child("item");
            WriteValue(item.append_child("key"), key);
            WriteValue(item.append_child("value"), value);
        }
    }
    /// Reads the entries of the enclosing element `reader`; an empty element gives an empty dictionary. A key
    /// present twice is an error.
    void ReadXml(pugi::xml_node reader) {
        for (pugi::xml_node item : reader.children("item")) {
            TKey key = ReadValue<TKey>(item.child("key"));
            TValue value = ReadValue<TValue>(item.child("value"));
            if (!this->emplace(std::move(key), std::move(value)).second)
                throw std::runtime_error("An item with the same key has already been added");
        }
    }

private:
    /// Each part is written by the XML serializer of its type, root element included.
    template <class V>
    static void WriteValue(pugi::xml_node part, const V& value) {
        XmlSerializationPolicy policy;
        pugi::xml_document doc;
        doc.load_string(StoreValue(policy, value).c_str());
        part.append_copy(doc.document_element());
    }
    template <class V>
    static V ReadValue(pugi::xml_node part) {
        pugi::xml_node element = part.first_child();
        if (!element) throw std::runtime_error("A dictionary entry lacks its " + std::string(part.name()));
        std::ostringstream out;
        element.print(out);
        XmlSerializationPolicy policy;
        return RestoreValue<V>(policy, out.str());
    }
    template <class V>
    static std::string StoreValue(const XmlSerializationPolicy& policy, const V& value) {
        if constexpr (Serializable<V>) {
            return policy.StoreToString(value);
        } else {
            Boxed<V> boxed{value};
            return policy.StoreToString(boxed);
        }
    }
    template <class V>
    static V RestoreValue(const XmlSerializationPolicy& policy, const std::string& text) {
        if constexpr (Serializable<V>) {
            return policy.RestoreFromString<V>(text);
        } else {
            return policy.RestoreFromString<Boxed<V>>(text).value;
        }
    }
    /// A plain value under its own element: <int>5</int>, <string>a</string>.
    template <class V>
    struct Boxed {
        V value{};
        static inline const std::string TypeName = ValueName<V>();
        void Serialize(Archive& a) { a.Own(value); }
    };
};

/// A dictionary from text to TValue with no behaviour of its own.
template <class TValue>
class SerializableBinaryDictionary : public std::map<std::string, TValue> {
public:
    static constexpr const char* KEYS = "___keys";
};

/// A list of T with no behaviour of its own.
template <class T>
class SerializableList : public std::vector<T> {};

/// Marks a field with an index.
class SerializableField : public Core::Attribute {
public:
    explicit SerializableField(int index = 0) : Index(index) {}
    int Index;
};

class BinarySerializableObject {
public:
    virtual ~BinarySerializableObject() = 0;
};
inline BinarySerializableObject::~BinarySerializableObject() = default;

}  // namespace OrvaneGames::Data::Serialization
