/*
 * Hands out one lazily created proxy per object and nulls its back pointer on destruction, so a
 * proxy that outlives the object never dangles.
 */
#include "drav/DevService/WeakReferenceable.h"

namespace drav {

void WeakReferenceable::Proxy::UnRef() {
    if (--m_refCount == 0) {
        delete this;
    }
}

WeakReferenceable::Proxy* WeakReferenceable::GetOrCreateProxy() const {
    if (m_pProxy == nullptr) {
        m_pProxy = new Proxy(const_cast<WeakReferenceable*>(this));
    }
    return m_pProxy;
}

WeakReferenceable::~WeakReferenceable() {
    if (m_pProxy != nullptr) {
        m_pProxy->m_pObject = nullptr;
        m_pProxy->UnRef();
    }
}

}  // namespace drav
