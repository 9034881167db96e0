#pragma once

#include "figure.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

namespace kestren {

// The images of the main window that a reading or a cast touches.
enum class Image { GuaImage1, GuaImage2, Coin1, Coin2, Coin3, YangCoin, YingCoin, Yarrow, BlankImage };

// What the main window offers the reading and the casts. Every repaint is
// complete before it returns.
class Display {
public:
    virtual ~Display() = default;
    // The image takes a copy; later drawing into the figure does not reach it.
    virtual void ShowFigure(Image image, const Figure &figure) = 0;
    virtual void CopyPicture(Image target, Image source) = 0;
    virtual void ClearImage(Image image) = 0;
    // Paints the image and whatever else on the window waits to be painted.
    virtual void RepaintImage(Image image) = 0;
    virtual void RepaintWindow() = 0;
    virtual void SetTag(Image image, int tag) = 0;
    virtual int Tag(Image image) const = 0;
    // The hint as stored: ASCII with GBK byte pairs.
    virtual void SetHint(Image image, std::string_view text) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // Uniform over 0..n-1.
    virtual int Draw(int n) = 0;
};

class Pauser {
public:
    virtual ~Pauser() = default;
    // Blocks the thread without handling any message.
    virtual void Pause(int ms) = 0;
};

class MessageStep {
public:
    virtual ~MessageStep() = default;
    // Dispatches every message waiting, then returns.
    virtual void HandlePendingMessages() = 0;
};

// Milliseconds since the epoch: the time of day to the millisecond, and the date.
std::uint64_t ClockMilliseconds();

class SystemRandomSource : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    explicit SystemRandomSource(Clock clock = ClockMilliseconds) : clock_(std::move(clock)) {}

    void Reseed() override { engine_.seed(clock_()); }
    int Draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    Clock clock_;
    std::mt19937_64 engine_;
};

} // namespace kestren
