#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/platform/ScriptedAdsService.h"
#include "engine/scene/SceneFixture.h"
#include "game/core/Features.h"
#include "game/persistence/UserData.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvale {

// A headless application with the player's data in a folder of its own and the scripted
// advertising service installed in place of the house ads.
class AdsServiceFixture : public ::testing::Test {
protected:
    AdsServiceFixture() {
        Features::SetActive(Features::DEBUG);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        auto scripted = std::make_unique<engine::ScriptedAdsService>();
        service_ = scripted.get();
        previous_ = engine::AdsService::Install(std::move(scripted));
    }
    ~AdsServiceFixture() override {
        engine::AdsService::Install(std::move(previous_));
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    engine::ScriptedAdsService& service() { return *service_; }
    engine::ScriptedRewardedAd& ad() { return service_->ad(); }

    testing::TemporaryDirectory dataDirectory_;
    engine::testing::HeadlessApp app_;

private:
    engine::ScriptedAdsService* service_ = nullptr;
    std::unique_ptr<engine::AdsService> previous_;
};

} // namespace quorvale
