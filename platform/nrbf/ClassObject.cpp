/*
 * Edits an object's members by keeping three lists in step: names and types in the layout, values
 * in the object, so that one index fits all three. Layouts are shared between objects, so a change
 * to names or types first goes through OwnLayout, which copies a shared layout. Values holds up to
 * six values inline and moves them all to the heap when a seventh is needed; an empty heap_ means
 * the inline slots are in use.
 */
#include "platform/nrbf/ClassObject.h"

#include <utility>

namespace platform::nrbf {

// Dropped inline slots are set to null and moved-out ones are left null, so growing again within
// six slots shows nulls, not old values.
void ClassObject::Values::resize(size_t n) {
    if (heap_.empty() && n <= InlineCount) {
        for (size_t i = n; i < size_; ++i) inline_[i] = Value();
    } else {
        if (heap_.empty()) {
            heap_.reserve(n);
            for (size_t i = 0; i < size_; ++i) heap_.push_back(std::exchange(inline_[i], Value()));
        }
        heap_.resize(n);
    }
    size_ = n;
}

void ClassObject::Values::push_back(Value v) {
    if (heap_.empty() && size_ < InlineCount) {
        inline_[size_++] = std::move(v);
        return;
    }
    if (heap_.empty()) {
        heap_.reserve(InlineCount * 2);
        for (size_t i = 0; i < size_; ++i) heap_.push_back(std::exchange(inline_[i], Value()));
    }
    heap_.push_back(std::move(v));
    ++size_;
}

// `i` must be below the size. Values on the heap stay there as they shrink, say from seven to
// three; only an emptied heap_ switches back to the inline slots.
void ClassObject::Values::erase(size_t i) {
    if (heap_.empty()) {
        for (size_t k = i; k + 1 < size_; ++k) inline_[k] = std::move(inline_[k + 1]);
        inline_[size_ - 1] = Value();
    } else {
        heap_.erase(heap_.begin() + i);
    }
    --size_;
}

void ClassObject::Values::clear() {
    for (auto& v : inline_) v = Value();
    heap_.clear();
    size_ = 0;
}

ClassObject::ClassObject(std::string name, std::string library, bool isValueType) : isValueType(isValueType) {
    auto layout = std::make_shared<ClassLayout>();
    layout->className = std::move(name);
    layout->library = std::move(library);
    layout_ = std::move(layout);
}

ClassObject::ClassObject(bool isValueType, std::shared_ptr<const ClassLayout> layout)
    : isValueType(isValueType), layout_(layout ? std::move(layout) : std::make_shared<const ClassLayout>()) {
    values_.resize(layout_->names.size());
}

// Copy on write: with three objects on one layout, the first to change gets its own copy and the
// other two keep the old one.
ClassLayout& ClassObject::OwnLayout() {
    if (layout_.use_count() > 1) layout_ = std::make_shared<ClassLayout>(*layout_);
    return const_cast<ClassLayout&>(*layout_);  // held by this object alone
}

void ClassObject::Add(std::string memberName, MemberType type, Value value) {
    ClassLayout& l = OwnLayout();
    l.names.push_back(std::move(memberName));
    l.types.push_back(std::move(type));
    values_.push_back(std::move(value));
}

void ClassObject::Set(std::string_view memberName, MemberType type, Value value) {
    if (auto i = IndexOf(memberName)) {
        OwnLayout().types[*i] = std::move(type);
        values_[*i] = std::move(value);
    } else {
        Add(std::string(memberName), std::move(type), std::move(value));
    }
}

bool ClassObject::Remove(std::string_view memberName) {
    auto i = IndexOf(memberName);
    if (!i) return false;
    ClassLayout& l = OwnLayout();
    l.names.erase(l.names.begin() + *i);
    l.types.erase(l.types.begin() + *i);
    values_.erase(*i);
    return true;
}

void ClassObject::Clear() {
    ClassLayout& l = OwnLayout();
    l.names.clear();
    l.types.clear();
    values_.clear();
}

// Wraps around from `hint`: with four members and hint 2 the order is 2, 3, 0, 1. With no members
// the loop body never runs, so `% n` never divides by zero.
std::optional<size_t> ClassObject::IndexOf(std::string_view memberName, size_t hint) const {
    size_t n = values_.size();
    for (size_t k = 0; k < n; ++k) {
        size_t i = (hint + k) % n;
        if (layout_->names[i] == memberName) return i;
    }
    return std::nullopt;
}

const Value* ClassObject::Find(std::string_view memberName) const {
    auto i = IndexOf(memberName);
    return i ? &values_[*i] : nullptr;
}

Value* ClassObject::Find(std::string_view memberName) {
    auto i = IndexOf(memberName);
    return i ? &values_[*i] : nullptr;
}

}  // namespace platform::nrbf
