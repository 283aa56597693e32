/*
 * Checks how the start-up step scales the screen resolution by pixel density, core count and
 * device model.
 */
#include <gtest/gtest.h>

#include "framework/HardwareModule.h"
#include "platform/engine/Device.h"

namespace vexa {
namespace {

TEST(HardwareModuleTest, LowersTheResolutionOfDenseScreensOnly) {
    const glm::ivec2 native{1080, 2340};
    const struct {
        const char* model;
        int cores;
        float dpi;
        glm::ivec2 expected;
    } cases[] = {
        {"Phone", 8, 440, {589, 1276}}, {"Phone", 2, 440, {540, 1170}}, {"Xiaomi MI 2S", 2, 480, {810, 1755}},
        {"Phone", 8, 240, native},      {"Desktop", 8, 0, native},
    };
    for (const auto& [model, cores, dpi, expected] : cases) {
        Engine engine;
        Device::Current() = {.model = model, .cores = cores, .dpi = dpi, .resolution = native};
        HardwareModule::Instance().Init();
        EXPECT_EQ(Device::Current().resolution, expected) << model << ' ' << cores << ' ' << dpi;
    }
}

} // namespace
} // namespace vexa
