#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/assets.h"

namespace fxtest {

// A quiet engine with an empty live scene. Frames default to 1/8 s, which
// adds up exactly, so clip and particle times can be compared exactly.
struct FxFixture : ::testing::Test {
    static constexpr double kStep = 0.125;

    engine::Engine engine{quiet()};

    static engine::EngineOptions quiet(uint64_t seed = 1) {
        engine::EngineOptions o;
        o.echoLog = false;
        o.seed = seed;
        return o;
    }
    engine::Scene& scene() { return engine.scenes().activeScene(); }
    engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::create(scene(), name, parent ? &parent->transform() : nullptr);
    }
    void frames(int n, double dt = kStep) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    static engine::Sprite sprite(const std::string& name) {
        auto data = std::make_shared<engine::SpriteData>();
        data->name = name;
        return data;
    }
};

}  // namespace fxtest
