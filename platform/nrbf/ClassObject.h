#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/ClassLayout.h"
#include "platform/nrbf/Value.h"

namespace platform::nrbf {

/// An instance of a named class with its members in stream order. Objects of one class share one
/// layout (names and types); changing an object's members gives it a layout of its own.
class ClassObject {
public:
    ClassObject() = default;
    /// `library` empty for a class of the system library.
    ClassObject(std::string name, std::string library, bool isValueType = false);
    /// An object of a known layout, every value null until set.
    ClassObject(bool isValueType, std::shared_ptr<const ClassLayout> layout);

    /// Written inline where it is used (a value type) instead of once with references to it.
    bool isValueType = false;

    const std::string& Name() const { return layout_->className; }
    const std::string& Library() const { return layout_->library; }
    void SetName(std::string name) { OwnLayout().className = std::move(name); }
    void SetLibrary(std::string library) { OwnLayout().library = std::move(library); }

    size_t MemberCount() const { return values_.size(); }
    const std::string& MemberName(size_t i) const { return layout_->names[i]; }
    const MemberType& MemberTypeAt(size_t i) const { return layout_->types[i]; }
    const Value& ValueAt(size_t i) const { return values_[i]; }
    Value& ValueAt(size_t i) { return values_[i]; }
    const std::shared_ptr<const ClassLayout>& Layout() const { return layout_; }

    void Add(std::string memberName, MemberType type, Value value);
    /// Replaces a member's type and value in place, or adds it at the end.
    void Set(std::string_view memberName, MemberType type, Value value);
    bool Remove(std::string_view memberName);
    void Clear();

    /// The member's value, or nullptr when the class has no such member.
    const Value* Find(std::string_view memberName) const;
    Value* Find(std::string_view memberName);
    /// The member's index; the search starts at `hint`, so members looked up in stored order are found at once.
    std::optional<size_t> IndexOf(std::string_view memberName, size_t hint = 0) const;

private:
    // The values: a few kept in the object itself (most classes of a graph are small), more on the heap.
    class Values {
    public:
        size_t size() const { return size_; }
        Value& operator[](size_t i) { return heap_.empty() ? inline_[i] : heap_[i]; }
        const Value& operator[](size_t i) const { return heap_.empty() ? inline_[i] : heap_[i]; }
        void resize(size_t n);
        void push_back(Value v);
        void erase(size_t i);
        void clear();

    private:
        static constexpr size_t InlineCount = 6;
        std::array<Value, InlineCount> inline_;
        std::vector<Value> heap_;
        size_t size_ = 0;
    };

    ClassLayout& OwnLayout();
    std::shared_ptr<const ClassLayout> layout_;
    Values values_;
};

}  // namespace platform::nrbf
