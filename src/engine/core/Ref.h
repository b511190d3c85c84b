#pragma once

#include <utility>

namespace engine {

/// The base of everything that is reference-counted. A new object belongs to the release pool until the
/// frame ends; whatever keeps it longer holds a RefPtr. Only the engine's thread may touch the count.
class Ref {
public:
    Ref() = default;
    /// A copy is a new object that nobody holds yet.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    int referenceCount() const { return references_; }
    /// Keeps the object alive at least until the release pool is next drained.
    void keepUntilFrameEnds();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    /// Outlives the object for as long as a WeakPtr looks at it.
    struct Liveness {
        int holders = 1;
        bool alive = true;
    };

    void retain() { ++references_; }
    void release();
    Liveness* watch();
    static void unwatch(Liveness* liveness);

    int references_ = 0;
    Liveness* liveness_ = nullptr;
};

/// Shared ownership of a Ref. It converts to and from the plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = RefPtr(); }

private:
    void retain() {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    // The same object as a Ref, so that a member may be a RefPtr to a class that is only declared.
    Ref* counted_ = nullptr;
};

/// A handle that does not keep its object alive; `get` gives null once the object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object), liveness_(object ? static_cast<Ref*>(object)->watch() : nullptr) {}
    WeakPtr(const WeakPtr& other) : object_(other.object_), liveness_(other.liveness_) {
        if (liveness_) ++liveness_->holders;
    }
    WeakPtr& operator=(WeakPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(liveness_, other.liveness_);
        return *this;
    }
    ~WeakPtr() { Ref::unwatch(liveness_); }

    T* get() const { return liveness_ && liveness_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakPtr(); }

private:
    T* object_ = nullptr;
    Ref::Liveness* liveness_ = nullptr;
};

/// A new object in the release pool.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->keepUntilFrameEnds();
    return object;
}

/// Two-phase construction: a new object in the release pool, or null when its `init` fails.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Wraps a completion so that it does nothing once `owner` is gone, without keeping it alive.
template <class T, class Function>
auto whileAlive(T* owner, Function function) {
    return [weak = WeakPtr<T>(owner), function = std::move(function)](auto&&... args) {
        if (const RefPtr<T> held = weak.get()) function(std::forward<decltype(args)>(args)...);
    };
}

/// Lets go of everything in the release pool. The director does this at the end of each frame.
void drainReleasePool();

}  // namespace engine
