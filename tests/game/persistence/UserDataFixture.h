#pragma once

#include "engine/platform/PreferencesStore.h"
#include "game/core/Features.h"
#include "game/persistence/UserData.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvale::testing {

// A store in a temporary directory and the player data started over it, as on the app's start.
class UserDataFixture : public ::testing::Test {
protected:
    void TearDown() override { Features::SetActive(Features::RELEASE); }

    engine::PreferencesStore& store() {
        if (!store_) {
            store_ =
                std::make_unique<engine::PreferencesStore>(directory_.path() / "preferences.dat", "test-key");
        }
        return *store_;
    }

    UserData& Start() {
        data_ = UserData::Create(&store());
        return *data_;
    }

    // A later run of the app: the file is read again by a new store.
    UserData& Restart() {
        data_.reset();
        store_.reset();
        return Start();
    }

private:
    TemporaryDirectory directory_;
    std::unique_ptr<engine::PreferencesStore> store_;
    std::unique_ptr<UserData> data_;
};

} // namespace quorvale::testing
