#include "cast.h"

namespace kestren {

const std::array<LineValue, 16> YarrowTable{6, 9, 8, 7, 8, 7, 8, 7, 8, 9, 8, 7, 8, 7, 8, 9};

// Adds one coin to LineSum, which the caller must have zeroed. Three coins give 6 to 9: two yang
// and one yin make 3 + 3 + 2 = 8.
void Caster::TossCoin(Image spot)
{
    if (random_.Draw(2) == 1) {
        reading_.LineSum += kYangFace;
        display_.CopyPicture(spot, Image::YangCoin);
    } else {
        reading_.LineSum += kYinFace;
        display_.CopyPicture(spot, Image::YingCoin);
    }
}

void Caster::CastByCoins()
{
    random_.Reseed();
    reading_.ClearReading();
    for (reading_.LineIndex = kFirstLine; reading_.LineIndex <= kLastLine; ++reading_.LineIndex) {
        reading_.LineSum = 0;
        TossCoin(Image::Coin1);
        TossCoin(Image::Coin2);
        TossCoin(Image::Coin3);
        // Its repaint of GuaImage1 paints the three coins with the line.
        reading_.PlaceLine(reading_.LineIndex, reading_.LineSum);
        // Comes before the blanking so that the coins stay visible for the whole pause.
        pauser_.Pause(kCoinPauseMs);
        for (Image spot : {Image::Coin1, Image::Coin2, Image::Coin3}) {
            display_.CopyPicture(spot, Image::BlankImage);
            display_.RepaintImage(spot);
        }
    }
    EndOfCast();
}

void Caster::ShowStalks(Image spot)
{
    display_.CopyPicture(spot, Image::Yarrow);
    display_.RepaintImage(spot);
    pauser_.Pause(kYarrowPauseMs);
    display_.CopyPicture(spot, Image::BlankImage);
    display_.RepaintImage(spot);
}

void Caster::CastByYarrow()
{
    random_.Reseed();
    reading_.ClearReading();
    for (reading_.LineIndex = kFirstLine; reading_.LineIndex <= kLastLine; ++reading_.LineIndex) {
        // A single draw decides the line, which is placed before its stalks appear; the stalks
        // that follow are animation only.
        reading_.LineSum = YarrowTable[random_.Draw(16)];
        reading_.PlaceLine(reading_.LineIndex, reading_.LineSum);
        for (Image spot : {Image::Coin1, Image::Coin3, Image::Coin2})
            ShowStalks(spot);
    }
    EndOfCast();
}

void Caster::EndOfCast()
{
    reading_.FinishMainFigure();
    // Clears and redraws the second figure from its code, which also adds its name, tag and hint.
    reading_.ShowRelated(reading_.ProjectedCode);
    display_.RepaintWindow();
    // The pauses handle no messages, so those waiting since then are dispatched here, once the
    // reading is complete.
    messages_.HandlePendingMessages();
}

} // namespace kestren
