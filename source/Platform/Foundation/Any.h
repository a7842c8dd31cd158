#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace drav {

// The platform's value of any copyable type, as input records carry it from one binary to another.
//
// Its typed access compares the names of the types, not the addresses of their type information: a binary
// built with hidden visibility keeps its own copy of the type information of a type it sees as hidden, so
// under a standard library that compares addresses (libc++) a value made by the host would never read
// back as the same type inside the module.
class any {
public:
    any() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, any>>>
    any(T&& value) : m_opHolder(std::make_unique<Holder<std::decay_t<T>>>(std::forward<T>(value))) {}
    any(const any& other) : m_opHolder(other.m_opHolder ? other.m_opHolder->Clone() : nullptr) {}
    any(any&& other) noexcept = default;
    any& operator=(const any& other) {
        if (this != &other) {
            m_opHolder = other.m_opHolder ? other.m_opHolder->Clone() : nullptr;
        }
        return *this;
    }
    any& operator=(any&& other) noexcept = default;
    ~any() = default;

    bool has_value() const { return m_opHolder != nullptr; }

    // The value when it is of type T; null when it is not, or when there is none.
    template <class T>
    const T* Get() const {
        if (!m_opHolder || std::strcmp(m_opHolder->GetTypeName(), typeid(T).name()) != 0) {
            return nullptr;
        }
        return &static_cast<const Holder<T>*>(m_opHolder.get())->value;
    }

private:
    class HolderBase {
    public:
        virtual ~HolderBase() = default;
        virtual std::unique_ptr<HolderBase> Clone() const = 0;
        virtual const char* GetTypeName() const = 0;
    };
    template <class T>
    class Holder final : public HolderBase {
    public:
        template <class U>
        explicit Holder(U&& held) : value(std::forward<U>(held)) {}
        std::unique_ptr<HolderBase> Clone() const override { return std::make_unique<Holder>(value); }
        const char* GetTypeName() const override { return typeid(T).name(); }

        T value;
    };

    std::unique_ptr<HolderBase> m_opHolder;
};

// The checked typed access: the value when `value` holds a T, else null.
template <class T>
const T* any_cast(const any* value) {
    return value != nullptr ? value->Get<std::remove_cv_t<T>>() : nullptr;
}

}  // namespace drav
