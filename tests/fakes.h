#pragma once

// Recording fakes of the seams, all writing into one log so that a test can
// assert the exact order of display operations, draws and pauses.
#include "seams.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestren::testing {

// The enum's value is the index, so the list must keep the order in which Image declares its
// members; a value beyond the ninth name would read past the array.
inline const char *ImageName(Image image)
{
    static const char *const names[] = {"GuaImage1", "GuaImage2", "Coin1", "Coin2", "Coin3",
                                        "YangCoin", "YingCoin", "Yarrow", "BlankImage"};
    return names[static_cast<int>(image)];
}

using Log = std::vector<std::string>;

class RecordingDisplay : public Display {
public:
    explicit RecordingDisplay(Log &log) : log_(log) {}

    void ShowFigure(Image image, const Figure &figure) override
    {
        // Stored by value, so a test later sees the figure as it was at this call. The log gets
        // only the number of shapes: one whole bar and one split bar on GuaImage1 give "show
        // GuaImage1 3".
        shown[image] = figure;
        log_.push_back(std::string("show ") + ImageName(image) + " " +
                       std::to_string(figure.Shapes().size()));
    }
    void CopyPicture(Image target, Image source) override
    {
        picture[target] = source;
        log_.push_back(std::string("copy ") + ImageName(target) + " " + ImageName(source));
    }
    void ClearImage(Image image) override
    {
        // The entry stays, with an empty figure, so a cleared image can be told from one that was
        // never shown.
        shown[image] = Figure{};
        log_.push_back(std::string("clear ") + ImageName(image));
    }
    void RepaintImage(Image image) override { log_.push_back(std::string("repaint ") + ImageName(image)); }
    void RepaintWindow() override { log_.push_back("repaint window"); }
    void SetTag(Image image, int tag) override
    {
        tags[image] = tag;
        log_.push_back(std::string("tag ") + ImageName(image) + " " + std::to_string(tag));
    }
    int Tag(Image image) const override
    {
        // A lookup with find adds no entry and so can stay const; an image never tagged reads as
        // 0.
        const auto it = tags.find(image);
        return it == tags.end() ? 0 : it->second;
    }
    void SetHint(Image image, std::string_view text) override
    {
        // The text goes only into the map, not into the log, so its wording has to be checked
        // through hints.
        hints[image] = std::string(text);
        log_.push_back(std::string("hint ") + ImageName(image));
    }

    std::map<Image, Figure> shown;
    std::map<Image, Image> picture;
    std::map<Image, int> tags;
    std::map<Image, std::string> hints;

private:
    Log &log_;
};

// Plays back a script of draws; running past its end is a test failure.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(Log &log, std::vector<int> draws) : log_(log), draws_(draws.begin(), draws.end()) {}

    void Reseed() override { log_.push_back("reseed"); }
    int Draw(int n) override
    {
        // Checked before front(), which is undefined on an empty deque. The bound n is logged but
        // not compared with the scripted value.
        if (draws_.empty())
            throw std::logic_error("draw past the end of the script");
        const int d = draws_.front();
        draws_.pop_front();
        log_.push_back("draw " + std::to_string(n) + " " + std::to_string(d));
        return d;
    }
    // Leftover draws raise no error by themselves; a test has to ask here whether the whole script
    // was used.
    bool Exhausted() const { return draws_.empty(); }

private:
    Log &log_;
    std::deque<int> draws_;
};

class RecordingPauser : public Pauser {
public:
    explicit RecordingPauser(Log &log) : log_(log) {}
    void Pause(int ms) override { log_.push_back("pause " + std::to_string(ms)); }

private:
    Log &log_;
};

class RecordingMessages : public MessageStep {
public:
    explicit RecordingMessages(Log &log) : log_(log) {}
    void HandlePendingMessages() override { log_.push_back("messages"); }

private:
    Log &log_;
};

} // namespace kestren::testing
