/*
 * Logs a singleton's failed constructor; Singleton::Make then rethrows, so Instance does not
 * return.
 */
#include "framework/Singleton.h"

#include "framework/ClassName.h"

namespace vexa {

void LogSingletonFailure(const std::type_info& type, const std::exception& failure) {
    Log::Error("游戏内部错误。单例 Singleton<{}> 创建失败：{}", ClassName(type), failure.what());
}

} // namespace vexa
