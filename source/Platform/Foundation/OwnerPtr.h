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
    static const OwnerPtrDeleter& Instance() {
        static const OwnerPtrDeleter deleter;
        return deleter;
    }
    void Delete(void* object) const override { delete static_cast<Concrete*>(object); }
};

// The deleter of every empty owning pointer.
class NullOwnerPtrDeleter final : public IOwnerPtrDeleter {
public:
    static const NullOwnerPtrDeleter& Instance() {
        static const NullOwnerPtrDeleter deleter;
        return deleter;
    }
    void Delete(void*) const override {}
};

// Single-owner pointer. The deleter is chosen from the concrete type when ownership is first taken and
// travels with every conversion to a base, so an object whose base has a non-virtual destructor is still
// destroyed as what it is.
template <class T>
class OwnerPtr {
public:
    OwnerPtr() = default;
    OwnerPtr(std::nullptr_t) {}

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
            return &NullOwnerPtrDeleter::Instance();
        }
        return &OwnerPtrDeleter<U>::Instance();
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
        m_pDeleter = &NullOwnerPtrDeleter::Instance();
    }

    T* m_pObject = nullptr;
    // The object as its concrete type saw it, for the deleter.
    void* m_pConcrete = nullptr;
    const IOwnerPtrDeleter* m_pDeleter = &NullOwnerPtrDeleter::Instance();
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
