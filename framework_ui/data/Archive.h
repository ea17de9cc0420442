#pragma once
// The fields of a serializable type, walked the same way by every serialization policy. A type lists its
// stored fields once, in order:
//
//     void Serialize(Archive& a) { a.Field("displayName", displayName); a.Field("level", level); }
//
// and names itself for formats that write a root element: `static constexpr const char* TypeName = "User";`.
// Reading leaves a field that the input lacks at its value; a value of the wrong kind is an error.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace OrvaneGames::Data::Serialization {

class Archive;

template <class T>
concept Serializable = requires(T& t, Archive& a) { t.Serialize(a); };

/// The element name a value of T takes in formats that name values (the XML serializer's names).
template <class T>
std::string ValueName() {
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else return T::TypeName;
}

class Archive {
public:
    virtual ~Archive() = default;
    virtual bool IsReading() const = 0;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, std::int64_t& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;

    /// A nested object.
    template <Serializable T>
    void Field(const char* name, T& value) {
        if (!BeginObject(name)) return;
        value.Serialize(*this);
        EndObject();
    }
    /// A list; each item is written under its value name.
    template <class T>
    void Field(const char* name, std::vector<T>& items) {
        std::size_t count = items.size();
        if (!BeginList(name, ValueName<T>(), count)) return;
        if (IsReading()) items.assign(count, T{});
        for (T& item : items) {
            BeginItem();
            Value(item);
            EndItem();
        }
        EndList();
    }
    /// A dictionary: one entry a key and its value, in key order.
    template <class K, class V>
    void Field(const char* name, std::map<K, V>& entries) {
        std::size_t count = entries.size();
        if (!BeginList(name, "item", count)) return;
        if (IsReading()) {
            entries.clear();
            for (std::size_t i = 0; i < count; ++i) {
                K key{};
                V value{};
                BeginItem();
                EntryPart("key", ValueName<K>(), key);
                EntryPart("value", ValueName<V>(), value);
                EndItem();
                if (!entries.emplace(std::move(key), std::move(value)).second)
                    throw std::runtime_error(std::string("Duplicate key in ") + name);
            }
        } else {
            for (auto& [key, value] : entries) {
                BeginItem();
                K k = key;
                EntryPart("key", ValueName<K>(), k);
                EntryPart("value", ValueName<V>(), value);
                EndItem();
            }
        }
        EndList();
    }

    /// The current element's own value: a plain value stored as the whole object (<int>5</int>).
    template <class T>
    void Own(T& value) {
        ItemValue(value);
    }

protected:
    /// Enters a nested object; false when reading and the input lacks it.
    virtual bool BeginObject(const char* name) = 0;
    virtual void EndObject() = 0;
    /// Enters a list; when reading, `count` becomes the number of items. False when reading and it is missing.
    virtual bool BeginList(const char* name, const std::string& itemName, std::size_t& count) = 0;
    virtual void EndList() = 0;
    /// Moves to the next item of the current list.
    virtual void BeginItem() = 0;
    virtual void EndItem() = 0;
    /// Enters a named part of a dictionary entry holding one value named `valueName`.
    virtual void BeginPart(const char* part, const std::string& valueName) = 0;
    virtual void EndPart() = 0;

    /// The current item's own value.
    virtual void ItemValue(bool& v) = 0;
    virtual void ItemValue(int& v) = 0;
    virtual void ItemValue(std::int64_t& v) = 0;
    virtual void ItemValue(float& v) = 0;
    virtual void ItemValue(double& v) = 0;
    virtual void ItemValue(std::string& v) = 0;
    /// Makes the current item (or dictionary part) an object whose fields follow.
    virtual void BeginItemObject() = 0;

private:
    template <class T>
    void Value(T& v) {
        if constexpr (Serializable<T>) {
            BeginItemObject();
            v.Serialize(*this);
        } else {
            ItemValue(v);
        }
    }
    template <class T>
    void EntryPart(const char* part, const std::string& valueName, T& v) {
        BeginPart(part, valueName);
        Value(v);
        EndPart();
    }
};

/// An archive whose every plain kind goes to the templates D::Scalar(name, value) (a named field) and
/// D::OwnValue(value) (the current element's own value).
template <class D>
class ArchiveOf : public Archive {
public:
    using Archive::Field;
    void Field(const char* name, bool& v) override { Self().Scalar(name, v); }
    void Field(const char* name, int& v) override { Self().Scalar(name, v); }
    void Field(const char* name, std::int64_t& v) override { Self().Scalar(name, v); }
    void Field(const char* name, float& v) override { Self().Scalar(name, v); }
    void Field(const char* name, double& v) override { Self().Scalar(name, v); }
    void Field(const char* name, std::string& v) override { Self().Scalar(name, v); }

protected:
    void ItemValue(bool& v) override { Self().OwnValue(v); }
    void ItemValue(int& v) override { Self().OwnValue(v); }
    void ItemValue(std::int64_t& v) override { Self().OwnValue(v); }
    void ItemValue(float& v) override { Self().OwnValue(v); }
    void ItemValue(double& v) override { Self().OwnValue(v); }
    void ItemValue(std::string& v) override { Self().OwnValue(v); }

private:
    D& Self() { return static_cast<D&>(*this); }
};

}  // namespace OrvaneGames::Data::Serialization
