#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Delegate.h"
#include "platform/engine/Engine.h"

namespace vexa {

void LogSingletonFailure(const std::type_info& type, const std::exception& failure);

/// Gives `T` one instance for the run, made on first use and ended with the engine. `T` keeps its constructor private
/// and befriends `Singleton<T>`. Main thread only.
template <class T>
class Singleton : public Trackable {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// A constructor that throws is logged, and tried again by the next call.
    static T& Instance() { return *Engine::Service<Holder>().instance; }
    /// Null when it has not been made or has already ended; for destructors.
    static T* FindInstance() {
        const Holder* holder = Engine::FindService<Holder>();
        return holder ? holder->instance.get() : nullptr;
    }

protected:
    Singleton() = default;

private:
    struct Holder {
        std::unique_ptr<T> instance = Make();
    };

    static std::unique_ptr<T> Make() {
        // Only Instance may make one, so the constructor must not be public.
        static_assert((requires { new T(); }) && !std::is_default_constructible_v<T>,
                      "单例 Singleton<T> 类中没有定义 private 或 protected 构造函数，单例创建失败!");
        try {
            return std::unique_ptr<T>(new T());
        } catch (const std::exception& failure) {
            LogSingletonFailure(typeid(T), failure);
            throw;
        }
    }
};

} // namespace vexa
