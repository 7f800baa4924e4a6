#pragma once

#include <memory>
#include <vector>

namespace engine {

// Short vibrations of the device. A pattern is in milliseconds: buzz, pause, buzz...
class Vibrator {
public:
    virtual ~Vibrator() = default;
    // False where the device cannot vibrate: the game then offers no setting for it.
    virtual bool available() const = 0;
    virtual void Vibrate(const std::vector<int>& pattern) = 0;

    static Vibrator& Current();
    // Replaces the process's vibrator; returns the one it replaced.
    static std::unique_ptr<Vibrator> Install(std::unique_ptr<Vibrator> vibrator);
};

// Desktop and headless: nothing buzzes, every pattern is kept so that tests can see it.
class RecordingVibrator final : public Vibrator {
public:
    explicit RecordingVibrator(bool available = false) : available_(available) {}
    bool available() const override { return available_; }
    void Vibrate(const std::vector<int>& pattern) override { patterns.push_back(pattern); }

    std::vector<std::vector<int>> patterns;

private:
    bool available_;
};

} // namespace engine
