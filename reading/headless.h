#pragma once

// The seams as a build without a window supplies them: a display that only
// keeps the tags, no pause, no messages.
#include "seams.h"

#include <array>

namespace kestren {

class NullDisplay : public Display {
public:
    void ShowFigure(Image, const Figure &) override {}
    void CopyPicture(Image, Image) override {}
    void ClearImage(Image) override {}
    void RepaintImage(Image) override {}
    void RepaintWindow() override {}
    void SetTag(Image image, int tag) override { tags_[static_cast<int>(image)] = tag; }
    int Tag(Image image) const override { return tags_[static_cast<int>(image)]; }
    void SetHint(Image, std::string_view) override {}

private:
    std::array<int, 9> tags_{};
};

class NoPause : public Pauser {
public:
    void Pause(int) override {}
};

class NoMessages : public MessageStep {
public:
    void HandlePendingMessages() override {}
};

} // namespace kestren
