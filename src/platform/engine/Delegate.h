#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Ref.h"

namespace vexa {

template <class Signature>
class Delegate;

/// A callback that does nothing once its owner is freed. Copying one allocates nothing.
///
///     {this, &Screen::OnPaid}     equal to any other made of the same owner and method
///     {this, [this] { ... }}      equal only to its copies: keep one as the token for unbinding
///     [] { ... }                  no owner: always runs
///
/// A method or closure may leave out all of the arguments.
template <class... Args>
class Delegate<void(Args...)> {
    template <class F>
    static constexpr bool kCallable = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method, class Class>
    Delegate(Owner* owner, Method Class::*method)
        : mOwner(owner->GetLifeline()), mTarget(new BoundMethod<Class, Method>(static_cast<Class*>(owner), method)) {}

    template <class F>
    Delegate(const Trackable* owner, F closure) requires(!std::is_member_pointer_v<F> && kCallable<F>)
        : mOwner(owner->GetLifeline()), mTarget(new Closure<F>(std::move(closure))) {}

    template <class F>
    Delegate(F closure) requires(!std::is_same_v<F, Delegate> && !std::is_member_pointer_v<F> && kCallable<F>)
        : mTarget(new Closure<F>(std::move(closure))) {}

    /// Whether calling it would do anything.
    explicit operator bool() const { return mTarget && (!mOwner.IsTied() || mOwner.Exists()); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto running = mTarget; // The callback may overwrite this very delegate.
        running->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return mTarget == other.mTarget ||
               (mTarget && other.mTarget && mOwner == other.mOwner && mTarget->Equals(*other.mTarget));
    }

    const Lifeline& Owner() const { return mOwner; }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Target&) const { return false; }
    };

    template <class F>
    struct Closure final : Target {
        explicit Closure(F function) : closure(std::move(function)) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>)
                closure(std::forward<Args>(args)...);
            else
                closure();
        }
        F closure;
    };

    template <class Class, class Method>
    struct BoundMethod final : Target {
        BoundMethod(Class* target, Method Class::*function) : object(target), method(function) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>)
                (object->*method)(std::forward<Args>(args)...);
            else
                (object->*method)();
        }
        bool Equals(const Target& other) const override {
            const auto* same = dynamic_cast<const BoundMethod*>(&other);
            return same && same->method == method;
        }
        Class* object;
        Method Class::*method;
    };

    Lifeline mOwner;
    std::shared_ptr<Target> mTarget;
};

using Action = Delegate<void()>;

/// A list of callbacks that are called in order. They may change the list, or free it, while it is being raised.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        std::erase_if(mHandlers, [](const Handler& other) { return !other; });
        mHandlers.push_back(std::move(handler));
    }
    /// Makes this the only handler.
    void Set(Handler handler) { mHandlers.assign(1, std::move(handler)); }
    /// Removes the last equal handler.
    void Remove(const Handler& handler) {
        for (size_t i = mHandlers.size(); i-- > 0;) {
            if (mHandlers[i] == handler) {
                mHandlers.erase(mHandlers.begin() + i);
                return;
            }
        }
    }
    void Clear() { mHandlers.clear(); }
    bool IsEmpty() const { return mHandlers.empty(); }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector<Handler>(mHandlers))
            Guard([&] { handler(args...); });
    }

private:
    std::vector<Handler> mHandlers;
};

} // namespace vexa
