#pragma once

#include "drav/DevService/UniqueString.h"

namespace drav {

// Class identity: every class answers its own interned kind and the kinds of its bases. Kinds are compared
// by pointer, never by text.
class IObject {
public:
    virtual const char* ObjectKind() const = 0;
    virtual void* QueryObject(const char* kind) const = 0;

protected:
    // Not virtual: objects are owned through OwnerPtr, which deletes them as their concrete type.
    ~IObject() = default;
};

// The interned kind of a class name; the same pointer for the life of the process.
inline const char* InternClassKind(const char* name) {
    return UniqueString::Find(name, true)->GetCharData();
}

// QueryObject of a class with the given bases: itself for its own kind, else what the first base that
// knows the kind answers (already adjusted to that base).
template <class Self, class... Bases>
void* QueryObjectOf(const Self* self, const char* kind) {
    if (kind == nullptr) {
        return nullptr;
    }
    if (kind == Self::ClassType()) {
        return const_cast<Self*>(self);
    }
    void* found = nullptr;
    ((found = found != nullptr ? found : static_cast<const Bases*>(self)->Bases::QueryObject(kind)), ...);
    return found;
}

// A typed view of an object: null when the object is null or not of that kind.
template <class T, class U>
T* QueryAs(U* object) {
    return object != nullptr ? static_cast<T*>(object->QueryObject(T::ClassType())) : nullptr;
}
template <class T, class U>
const T* QueryAs(const U* object) {
    return object != nullptr ? static_cast<const T*>(object->QueryObject(T::ClassType())) : nullptr;
}

}  // namespace drav

// Declares the class kind of a class whose bases carry no kind of their own (IObject is no kind).
#define DRAV_ROOT_OBJECT_KIND(Class) DRAV_OBJECT_KIND_OF_BASES(Class, Class)

// Declares the class kind of a class and the bases whose kinds it answers too.
#define DRAV_OBJECT_KIND(Class, ...) DRAV_OBJECT_KIND_OF_BASES(Class, Class, __VA_ARGS__)

#define DRAV_OBJECT_KIND_OF_BASES(Class, ...)                            \
public:                                                                  \
    static const char* ClassType() {                                     \
        static const char* const kind = ::drav::InternClassKind(#Class); \
        return kind;                                                     \
    }                                                                    \
    const char* ObjectKind() const override {                            \
        return ClassType();                                              \
    }                                                                    \
    void* QueryObject(const char* kind) const override {                 \
        return ::drav::QueryObjectOf<__VA_ARGS__>(this, kind);           \
    }
