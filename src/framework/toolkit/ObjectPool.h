/*
 * Lends out shared objects, calling the create function only when no free one is left. Free
 * elements wait on a stack, and a set of their addresses mirrors it; Get and Release must change
 * the two together.
 */
#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/Disposable.h"

namespace vexa {

/// A pool of plain objects. The one released last is handed out first.
template <class T>
class ObjectPool : public Disposable {
public:
    using Element = std::shared_ptr<T>;
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(std::function<Element()> create, Hook onGet = {}, Hook onRelease = {})
        : mOnCreate(std::move(create)), mOnGet(std::move(onGet)), mOnRelease(std::move(onRelease)) {}

    Element Get() {
        Element element = mStack.empty() ? mOnCreate() : Pop();
        // Runs for new elements as well as reused ones. A null from the create function is
        // returned as it is, without the hook.
        if (element && mOnGet)
            mOnGet(*element);
        return element;
    }

    /// Releasing an element that is already free changes nothing.
    void Release(Element element) {
        // The insertion fails for an address already in the set. Without this check a second
        // release would push the element twice, and two callers could then be given the same
        // object.
        if (!element || !mFree.insert(element.get()).second)
            return;
        if (mOnRelease)
            mOnRelease(*element);
        mStack.push_back(std::move(element));
    }

private:
    Element Pop() {
        Element element = std::move(mStack.back());
        mStack.pop_back();
        mFree.erase(element.get());
        return element;
    }

    void DisposeManagedObjects() override {
        // Only free elements are dropped; those handed out live on with their holders.
        mStack.clear();
        mFree.clear();
    }

    std::function<Element()> mOnCreate;
    Hook mOnGet;
    Hook mOnRelease;
    std::vector<Element> mStack;
    std::unordered_set<const T*> mFree;
};

} // namespace vexa
