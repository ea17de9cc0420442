#pragma once
// Interchangeable serialization policies behind one interface: a type's fields (Archive.h) stored as JSON or
// as XML. Storing and restoring never close the caller's stream.

#include <istream>
#include <iterator>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "framework_ui/data/Archive.h"

namespace OrvaneGames::Data::Serialization {

class SerializationPolicy {
public:
    virtual ~SerializationPolicy() = default;
    virtual std::string FileExtention() const = 0;

    template <Serializable T>
    void Store(const T& item, std::ostream& stream) const {
        stream << StoreToString(item);
        stream.flush();
        if (!stream) throw std::runtime_error("Unable to write " + ValueName<T>());
    }
    template <Serializable T>
    T Restore(std::istream& stream) const {
        T item{};
        RestoreInto(stream, item);
        return item;
    }
    template <Serializable T>
    void RestoreInto(std::istream& stream, T& item) const {
        std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        RestoreInto(text, item);
    }
    template <Serializable T>
    std::string StoreToString(const T& item) const {
        return Write(ValueName<T>(), [&item](Archive& a) { const_cast<T&>(item).Serialize(a); });
    }
    template <Serializable T>
    T RestoreFromString(const std::string& text) const {
        T item{};
        RestoreInto(text, item);
        return item;
    }
    /// Reads the text's fields into an existing object; throws std::runtime_error when it does not parse.
    template <Serializable T>
    void RestoreInto(const std::string& text, T& item) const {
        Read(text, ValueName<T>(), [&item](Archive& a) { item.Serialize(a); });
    }

protected:
    virtual std::string Write(const std::string& rootName, const std::function<void(Archive&)>& fields) const = 0;
    virtual void Read(const std::string& text, const std::string& rootName,
                      const std::function<void(Archive&)>& fields) const = 0;
};

/// The fields as one JSON object, without type names.
class JsonSerializationPolicy : public SerializationPolicy {
public:
    std::string FileExtention() const override { return ".json"; }

protected:
    std::string Write(const std::string& rootName, const std::function<void(Archive&)>& fields) const override;
    void Read(const std::string& text, const std::string& rootName,
              const std::function<void(Archive&)>& fields) const override;
};

/// The fields as elements of a root element named after the type. Documents with a DOCTYPE are refused, so no
/// DTD and no external entity is ever read.
class XmlSerializationPolicy : public SerializationPolicy {
public:
    std::string FileExtention() const override { return "xml"; }

protected:
    std::string Write(const std::string& rootName, const std::function<void(Archive&)>& fields) const override;
    void Read(const std::string& text, const std::string& rootName,
              const std::function<void(Archive&)>& fields) const override;
};

}  // namespace OrvaneGames::Data::Serialization
