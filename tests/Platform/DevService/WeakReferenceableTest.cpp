#include <gtest/gtest.h>

#include <memory>

#include "drav/DevService/WeakReferenceable.h"

namespace {

class View : public drav::WeakReferenceable {
public:
    int m_id = 4;
};

TEST(WeakReferenceable, WeakReferenceStopsBeingLiveWhenTheObjectDies) {
    auto view = std::make_unique<View>();
    drav::WeakPtr<View> weak(view.get());
    drav::WeakPtr<View> copy = weak;
    ASSERT_TRUE(weak.IsLive());
    EXPECT_EQ(copy->m_id, 4);

    view.reset();

    EXPECT_FALSE(weak.IsLive());
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST(WeakReferenceable, ProxyIsSharedAndOutlivesTheObject) {
    auto view = std::make_unique<View>();
    drav::WeakReferenceable::Proxy* proxy = view->GetOrCreateProxy();
    EXPECT_EQ(proxy, view->GetOrCreateProxy());
    proxy->Ref();
    view.reset();
    EXPECT_FALSE(proxy->IsValid());
    EXPECT_EQ(proxy->Get(), nullptr);
    proxy->UnRef();  // the last reference frees it (checked by the sanitizer build)
}

TEST(WeakReferenceable, CopyOfAnObjectHasItsOwnWeakReferences) {
    View original;
    drav::WeakPtr<View> toOriginal(&original);
    {
        View copy(original);
        drav::WeakPtr<View> toCopy(&copy);
        EXPECT_EQ(toCopy.Get(), &copy);
    }
    EXPECT_EQ(toOriginal.Get(), &original);
    EXPECT_FALSE(drav::WeakPtr<View>().IsLive());
}

}  // namespace
