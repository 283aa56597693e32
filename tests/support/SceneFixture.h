#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

namespace vexa {

/// A fixture with a bare engine, for components that are made from a few lines of template.
class SceneFixture : public testing::Test {
protected:
    static SceneObject& Make(std::string_view xml, SceneObject* parent = nullptr) {
        return Template(xml).Instantiate(parent);
    }
    /// What the asset build would say of a template whose sprites and texts all exist.
    static std::string Problems(std::string_view xml) {
        std::string all;
        for (const std::string& problem : Template(xml).Check([](auto, auto) { return true; }))
            all += problem + "\n";
        return all;
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            mEngine.RunFrame();
    }
    void RunSeconds(float seconds) { RunFrames(int(std::lround(seconds / Time::Delta()))); }

    Engine mEngine;
};

} // namespace vexa
