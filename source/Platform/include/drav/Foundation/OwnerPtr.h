#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace drav {

// Destroys an owned object as the concrete type it was created with.
class IOwnerPtrDeleter {
public:
    virtual void Delete(void* object) const = 0;

protected:
    ~IOwnerPtrDeleter() = default;
};

template <class Concrete>
class OwnerPtrDeleter final : public IOwnerPtrDeleter {
public:
    void Delete(void* object) const override { delete static_cast<Concrete*>(object); }
};

// The deleter of every empty owning pointer.
class NullOwnerPtrDeleter final : public IOwnerPtrDeleter {
public:
    void Delete(void*) const override {}
};

// Constant-initialised, so that owning pointers at namespace scope need no start-up code and their
// deleters outlive every static that uses them.
template <class Concrete>
inline constexpr OwnerPtrDeleter<Concrete> g_ownerPtrDeleter{};
inline constexpr NullOwnerPtrDeleter g_nullOwnerPtrDeleter{};

// Single-owner pointer. The deleter is chosen from the concrete type when ownership is first taken and
// travels with every conversion to a base, so an object whose base has a non-virtual destructor is still
// destroyed as what it is.
template <class T>
class OwnerPtr {
public:
    constexpr OwnerPtr() = default;
    constexpr OwnerPtr(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit OwnerPtr(U* object)
        : m_pObject(object),
          m_pConcrete(const_cast<void*>(static_cast<const void*>(object))),
          m_pDeleter(DeleterFor(object)) {}

    OwnerPtr(OwnerPtr&& other) noexcept { TakeFrom(other); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    OwnerPtr(OwnerPtr<U>&& other) noexcept {
        TakeFrom(other);
    }

    OwnerPtr& operator=(OwnerPtr&& other) noexcept {
        if (this != &other) {
            reset();
            TakeFrom(other);
        }
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    OwnerPtr& operator=(OwnerPtr<U>&& other) noexcept {
        reset();
        TakeFrom(other);
        return *this;
    }
    OwnerPtr& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    OwnerPtr(const OwnerPtr&) = delete;
    OwnerPtr& operator=(const OwnerPtr&) = delete;

    ~OwnerPtr() { reset(); }

    T* get() const noexcept { return m_pObject; }
    T* operator->() const noexcept { return m_pObject; }
    T& operator*() const noexcept { return *m_pObject; }
    explicit operator bool() const noexcept { return m_pObject != nullptr; }
    bool IsValid() const noexcept { return m_pObject != nullptr; }

    void reset() noexcept {
        void* concrete = m_pConcrete;
        const IOwnerPtrDeleter* deleter = m_pDeleter;
        Forget();
        deleter->Delete(concrete);
    }

private:
    template <class U>
    friend class OwnerPtr;

    template <class U>
    static const IOwnerPtrDeleter* DeleterFor(U* object) {
        if (object == nullptr) {
            return &g_nullOwnerPtrDeleter;
        }
        return &g_ownerPtrDeleter<U>;
    }

    template <class U>
    void TakeFrom(OwnerPtr<U>& other) noexcept {
        m_pObject = other.m_pObject;
        m_pConcrete = other.m_pConcrete;
        m_pDeleter = other.m_pDeleter;
        other.Forget();
    }

    void Forget() noexcept {
        m_pObject = nullptr;
        m_pConcrete = nullptr;
        m_pDeleter = &g_nullOwnerPtrDeleter;
    }

    T* m_pObject = nullptr;
    // The object as its concrete type saw it, for the deleter.
    void* m_pConcrete = nullptr;
    const IOwnerPtrDeleter* m_pDeleter = &g_nullOwnerPtrDeleter;
};

template <class T, class... Args>
OwnerPtr<T> MakeOwner(Args&&... args) {
    return OwnerPtr<T>(new T(std::forward<Args>(args)...));
}

template <class T>
bool operator==(const OwnerPtr<T>& p, std::nullptr_t) {
    return !p;
}
template <class T>
bool operator!=(const OwnerPtr<T>& p, std::nullptr_t) {
    return static_cast<bool>(p);
}

}  // namespace drav
