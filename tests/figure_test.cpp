/*
 * Checks the list of shapes that drawing a line or a name adds to a Figure, without any window.
 * Expected positions, colours and order are written out as numbers, so a change to the drawing
 * constants shows up here first. The last test also covers what holders of a copied figure rely
 * on, namely that later drawing and clearing do not reach their copy.
 */
#include "figure.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestren {
namespace {

std::vector<RectangleShape> Rectangles(const Figure &f)
{
    // std::get throws if a shape is not a rectangle, so a stray text shape fails the test rather
    // than being skipped.
    std::vector<RectangleShape> out;
    for (const auto &s : f.Shapes())
        out.push_back(std::get<RectangleShape>(s));
    return out;
}

TEST(Figure, EachValueAtEachRowHasItsBarsAndColours)
{
    struct Case {
        LineValue value;
        std::vector<std::pair<int, int>> xs; // left, right (exclusive)
        Rgb fill;
    };
    // Two independent choices: 7 and 9 give one whole bar, 8 and 6 two halves with a gap from 45
    // to 54; 6 and 9 are blue, 7 and 8 aqua.
    const Case cases[] = {{7, {{12, 84}}, kAqua},
                          {9, {{12, 84}}, kBlue},
                          {8, {{12, 45}, {54, 84}}, kAqua},
                          {6, {{12, 45}, {54, 84}}, kBlue}};
    // Position 1 is the lowest line. Each further one lies 17 higher, so position p starts at 100
    // - 17 * (p - 1), which gives 15 for position 6.
    const int tops[] = {100, 83, 66, 49, 32, 15};
    for (const auto &c : cases) {
        for (int p = 1; p <= 6; ++p) {
            // An unqualified testing is gtest's namespace here only while kestren::testing is not
            // visible, so including fakes.h would change its meaning.
            SCOPED_TRACE(testing::Message() << "value " << c.value << " position " << p);
            Figure f;
            DrawLine(f, p, c.value);
            const auto rects = Rectangles(f);
            ASSERT_EQ(rects.size(), c.xs.size());
            for (std::size_t i = 0; i < rects.size(); ++i) {
                EXPECT_EQ(rects[i].rect, (Rect{c.xs[i].first, tops[p - 1], c.xs[i].second, tops[p - 1] + 12}));
                EXPECT_EQ(rects[i].brush.color, c.fill);
                EXPECT_EQ(rects[i].pen, (Pen{kBlack, 1}));
            }
        }
    }
}

TEST(Figure, NameLabelIsYellowBoldOnBlackAt12And122)
{
    Figure f;
    DrawName(f, "WeiJi");
    ASSERT_EQ(f.Shapes().size(), 1u);
    const auto &t = std::get<TextShape>(f.Shapes()[0]);
    EXPECT_EQ(t.x, 12);
    EXPECT_EQ(t.y, 122);
    EXPECT_EQ(t.text, "WeiJi");
    EXPECT_EQ(t.font, (Font{"MS Sans Serif", 10, 13, true, kYellow}));
    EXPECT_EQ(t.brush.color, kBlack);
}

TEST(Figure, ShapesKeepTheirOrderAndACopyIsASnapshot)
{
    Figure f;
    DrawLine(f, 1, 9);
    const Figure shown = f; // what an image holds
    DrawLine(f, 2, 8);
    DrawName(f, "Qian");
    EXPECT_EQ(shown.Shapes().size(), 1u);
    // One bar for the 9, two for the 8 and one text make four shapes.
    ASSERT_EQ(f.Shapes().size(), 4u);
    EXPECT_EQ(std::get<RectangleShape>(f.Shapes()[0]).rect.top, 100);
    EXPECT_EQ(std::get<RectangleShape>(f.Shapes()[1]).rect.right, 45);
    EXPECT_EQ(std::get<RectangleShape>(f.Shapes()[2]).rect.left, 54);
    EXPECT_TRUE(std::holds_alternative<TextShape>(f.Shapes()[3]));
    f.Clear();
    EXPECT_TRUE(f.Empty());
    EXPECT_EQ(shown.Shapes().size(), 1u);
}

} // namespace
} // namespace kestren
