#pragma once

#include <utility>

namespace drav {

// Base of objects that may be referred to weakly. The object and every weak reference share one proxy,
// which outlives the object and then answers that it is gone.
class WeakReferenceable {
public:
    class Proxy {
    public:
        WeakReferenceable* Get() const { return m_pObject; }
        bool IsValid() const { return m_pObject != nullptr; }
        void Ref() { ++m_refCount; }
        // Deletes the proxy with its last reference.
        void UnRef();

    private:
        friend class WeakReferenceable;
        explicit Proxy(WeakReferenceable* object) : m_pObject(object) {}
        ~Proxy() = default;

        WeakReferenceable* m_pObject;
        int m_refCount = 1;  // the object's own
    };

    Proxy* GetOrCreateProxy() const;

protected:
    WeakReferenceable() = default;
    // A copy is another object: it has no weak references yet.
    WeakReferenceable(const WeakReferenceable&) {}
    WeakReferenceable& operator=(const WeakReferenceable&) { return *this; }
    ~WeakReferenceable();

private:
    mutable Proxy* m_pProxy = nullptr;
};

// A weak reference to a T: live while the object exists.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(const T* object) : m_pProxy(object != nullptr ? object->GetOrCreateProxy() : nullptr) { Ref(); }
    WeakPtr(const WeakPtr& other) : m_pProxy(other.m_pProxy) { Ref(); }
    WeakPtr(WeakPtr&& other) noexcept : m_pProxy(other.m_pProxy) { other.m_pProxy = nullptr; }
    WeakPtr& operator=(WeakPtr other) noexcept {
        std::swap(m_pProxy, other.m_pProxy);
        return *this;
    }
    ~WeakPtr() {
        if (m_pProxy != nullptr) {
            m_pProxy->UnRef();
        }
    }

    bool IsLive() const { return m_pProxy != nullptr && m_pProxy->IsValid(); }
    T* Get() const { return IsLive() ? static_cast<T*>(m_pProxy->Get()) : nullptr; }
    T* operator->() const { return Get(); }

private:
    void Ref() {
        if (m_pProxy != nullptr) {
            m_pProxy->Ref();
        }
    }

    WeakReferenceable::Proxy* m_pProxy = nullptr;
};

}  // namespace drav
