#pragma once
// Memory for the objects of one read graph: taken in large blocks and given back all at once when
// the last object of the graph is gone. Every object's control block holds the arena through its
// allocator. Builds with AddressSanitizer use the ordinary heap by default, so that each object
// stays checked on its own.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace platform::nrbf {

class GraphArena {
public:
    void* Allocate(size_t bytes, size_t align) {
        size_t at = (used_ + align - 1) & ~(align - 1);
        if (blocks_.empty() || at + bytes > capacity_) {
            capacity_ = bytes > BlockBytes ? bytes : BlockBytes;
            blocks_.emplace_back(new (std::align_val_t(alignof(std::max_align_t))) std::byte[capacity_]);
            at = 0;
        }
        used_ = at + bytes;
        return blocks_.back().get() + at;
    }

private:
    static constexpr size_t BlockBytes = 32 * 1024;
    struct Free {
        void operator()(std::byte* p) const { ::operator delete[](p, std::align_val_t(alignof(std::max_align_t))); }
    };
    std::vector<std::unique_ptr<std::byte[], Free>> blocks_;
    size_t used_ = 0;
    size_t capacity_ = 0;
};

template <class T>
struct ArenaAllocator {
    using value_type = T;
    std::shared_ptr<GraphArena> arena;

    explicit ArenaAllocator(std::shared_ptr<GraphArena> a) : arena(std::move(a)) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}
    T* allocate(size_t n) { return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) {}  // the arena goes as a whole
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena == other.arena;
    }
};

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UseGraphArena = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UseGraphArena = false;
#else
inline constexpr bool UseGraphArena = true;
#endif
#else
inline constexpr bool UseGraphArena = true;
#endif

/// A new object of the graph: from the arena when there is one, else from the heap.
template <class T, class... Args>
std::shared_ptr<T> MakeInGraph(const std::shared_ptr<GraphArena>& arena, Args&&... args) {
    if (arena) return std::allocate_shared<T>(ArenaAllocator<T>(arena), std::forward<Args>(args)...);
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace platform::nrbf
