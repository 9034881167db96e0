/*
 * Compares pixels of the real main window with the expected colours, so that it covers the whole
 * way from a reading to the screen. Each test shows the form, grabs the area of one image from the
 * central widget and probes single points in it. Coordinates are relative to the image's top left
 * corner, the same ones in which the figure's shapes are drawn.
 */
#include "ui_fixture.h"

#include <QImage>
#include <QPainter>

namespace kestren::testing {
namespace {

using FigureOnScreen = WindowTest;

// The figure images with what lies behind them, as on screen.
QImage Grab(TImage *image)
{
    // The parent is grabbed, not the image itself, so the panel shows wherever the image paints
    // nothing. geometry() is in the parent's coordinates, as grab() needs.
    return MainForm->centralWidget()->grab(image->geometry()).toImage();
}

QRgb At(const QImage &img, int x, int y)
{
    // pixel() returns alpha in the top byte; masking it lets the result equal the plain RGB
    // constants below.
    return img.pixel(x, y) & 0xFFFFFF;
}

constexpr QRgb kBlackPx = 0x000000, kBluePx = 0x0000FF, kAquaPx = 0x00FFFF, kGreenPx = 0x008000, kWhitePx = 0xFFFFFF;

TEST_F(FigureOnScreen, PresetFiguresHaveExactBarEdgesColoursAndLabelCell)
{
    MainForm->show();
    const QImage left = Grab(MainForm->GuaImage1);
    const QImage right = Grab(MainForm->GuaImage2);
    ASSERT_EQ(left.size(), QSize(105, 161));

    // Probes come in pairs on both sides of an edge. Right and bottom are exclusive: a bar from 12
    // to 84 has its last black pixel at 83 and background at 84, and one from 100 to 112 ends at
    // row 111. The gap of a split bar runs from 45 to 53.
    struct Probe {
        int x, y;
        QRgb left, right;
    };
    // Line 1 of the left figure is 6 (two blue halves), line 2 is 9 (one blue bar);
    // the right figure has 7 at line 1 and 8 at line 2, all aqua.
    const Probe probes[] = {
        {12, 100, kBlackPx, kBlackPx}, {13, 101, kBluePx, kAquaPx},  {11, 105, kGreenPx, kWhitePx},
        {44, 105, kBlackPx, kAquaPx},  {45, 105, kGreenPx, kAquaPx}, {53, 105, kGreenPx, kAquaPx},
        {54, 105, kBlackPx, kAquaPx},  {55, 105, kBluePx, kAquaPx},  {83, 105, kBlackPx, kBlackPx},
        {84, 105, kGreenPx, kWhitePx}, {20, 111, kBlackPx, kBlackPx}, {20, 112, kGreenPx, kWhitePx},
        {48, 99, kGreenPx, kWhitePx},  {48, 88, kBluePx, kWhitePx},
        {20, 15, kBlackPx, kBlackPx},  {20, 14, kGreenPx, kWhitePx}, {12, 122, kBlackPx, kBlackPx},
        {11, 122, kGreenPx, kWhitePx}, {12, 121, kGreenPx, kWhitePx},
    };
    for (const auto &p : probes) {
        EXPECT_EQ(At(left, p.x, p.y), p.left) << p.x << "," << p.y;
        EXPECT_EQ(At(right, p.x, p.y), p.right) << p.x << "," << p.y;
    }

    // The label: yellow letters in a black cell that begins at (12, 122).
    int yellow = 0;
    // Only pure yellow is counted and the limit is low, so the test does not depend on the exact
    // shape or smoothing of the letters.
    for (int y = 122; y < 140; ++y)
        for (int x = 12; x < 80; ++x)
            yellow += At(left, x, y) == 0xFFFF00;
    EXPECT_GT(yellow, 10);
}

TEST_F(FigureOnScreen, ClearedImagesShowThePanelOnly)
{
    MainForm->show();
    MainForm->reading().ClearReading();
    const QImage left = Grab(MainForm->GuaImage1);
    for (int y = 15; y < 140; y += 5)
        EXPECT_EQ(At(left, 48, y), kGreenPx) << y;
}

TEST_F(FigureOnScreen, CoinFacesSitAtTheSpotsTopLeftCorner)
{
    MainForm->show();
    MainForm->CopyPicture(Image::Coin1, Image::YangCoin);
    MainForm->RepaintImage(Image::Coin1);
    const QImage spot = MainForm->centralWidget()->grab(MainForm->Coin1->geometry()).toImage();
    const QImage picture = std::get<QPixmap>(MainForm->YangCoin->picture()).toImage();
    // The size is asserted first, as the loop reads the picture up to pixel 30 in both directions.
    ASSERT_EQ(picture.size(), QSize(32, 32));
    for (int y = 0; y < 32; y += 3)
        for (int x = 0; x < 31; x += 3)
            EXPECT_EQ(At(spot, x, y), picture.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

} // namespace
} // namespace kestren::testing
