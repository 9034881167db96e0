/*
 * Checks how a Reading turns six line values into two codes and two figures, and in which order it
 * reports them to its display. The recording display logs each operation as text and keeps the
 * last figure, tag and hint per image, so a test can compare both the sequence and the end state.
 * A build runs as a clear, six placed lines and a finish; some tests call these steps one by one,
 * others check the whole run.
 */
#include "fakes.h"
#include "reading.h"

#include <gtest/gtest.h>

namespace kestren {
namespace {

using testing::Log;
using testing::RecordingDisplay;

class ReadingTest : public ::testing::Test {
protected:
    // The order of these members matters: display is built on log and reading on display, and
    // members are initialised in the order they are declared.
    Log log;
    RecordingDisplay display{log};
    Reading reading{display};

    // Hands over the operations logged so far and leaves the log empty, so the next comparison
    // sees just what came after this call.
    Log Take()
    {
        Log out;
        out.swap(log);
        return out;
    }
};

TEST_F(ReadingTest, ClearReadingClearsCodesImagesAndFiguresButKeepsTagsAndHints)
{
    reading.BuildFromEnteredLines({0, 6, 9, 6, 9, 6, 9});
    Take();
    reading.ClearReading();
    EXPECT_EQ(Take(), (Log{"clear GuaImage1", "clear GuaImage2", "repaint GuaImage1",
                           "repaint GuaImage2", "repaint window"}));
    EXPECT_EQ(reading.MainCode, 0);
    EXPECT_EQ(reading.ProjectedCode, 0);
    EXPECT_TRUE(reading.MainFigure.Empty());
    EXPECT_TRUE(reading.RelatedFigure.Empty());
    EXPECT_TRUE(display.shown[Image::GuaImage1].Empty());
    EXPECT_TRUE(display.shown[Image::GuaImage2].Empty());
    // Clearing zeroes the codes but not the tags, so the images still carry 42 and 21 from the
    // build, and the hint stays that of hexagram 64.
    EXPECT_EQ(display.Tag(Image::GuaImage1), 42);
    EXPECT_EQ(display.Tag(Image::GuaImage2), 21);
    EXPECT_EQ(display.hints[Image::GuaImage1], Text(64));
}

TEST_F(ReadingTest, PlaceLineAddsBitsDrawsBothFiguresAndRepaintsEach)
{
    struct Case {
        LineValue value;
        int main_added, projected_added;
        std::size_t main_shapes, related_shapes;
        Rgb related_fill;
    };
    const Case cases[] = {{6, 0, 4, 2, 1, kAqua},
                          {7, 4, 4, 1, 1, kAqua},
                          {8, 0, 0, 2, 2, kAqua},
                          {9, 4, 0, 1, 2, kAqua}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // PlaceLine adds to the codes and figures, so without this clear the cases would pile up
        // on each other.
        reading.ClearReading();
        Take();
        reading.PlaceLine(3, c.value);
        EXPECT_EQ(reading.MainCode, c.main_added);
        EXPECT_EQ(reading.ProjectedCode, c.projected_added);
        EXPECT_EQ(Take(), (Log{"show GuaImage1 " + std::to_string(c.main_shapes), "repaint GuaImage1",
                               "show GuaImage2 " + std::to_string(c.related_shapes),
                               "repaint GuaImage2"}));
        for (const auto &s : display.shown[Image::GuaImage2].Shapes())
            EXPECT_EQ(std::get<RectangleShape>(s).brush.color, c.related_fill);
        EXPECT_EQ(std::get<RectangleShape>(display.shown[Image::GuaImage1].Shapes()[0]).rect.top, 66);
    }
}

TEST_F(ReadingTest, FinishReadingLabelsTagsAndHintsBothFiguresInOrder)
{
    reading.ClearReading();
    for (int p = 1; p <= 6; ++p)
        reading.PlaceLine(p, p % 2 ? 6 : 9);
    Take();
    reading.FinishReading();
    // Three yang lines of one bar and three yin lines of two make 9 shapes; the name label is the
    // tenth and comes last.
    EXPECT_EQ(Take(), (Log{"tag GuaImage1 42", "hint GuaImage1", "show GuaImage1 10", "repaint GuaImage1",
                           "tag GuaImage2 21", "hint GuaImage2", "show GuaImage2 10",
                           "repaint GuaImage2"}));
    const auto &label = std::get<TextShape>(display.shown[Image::GuaImage1].Shapes().back());
    EXPECT_EQ(label.text, "WeiJi");
    EXPECT_EQ(std::get<TextShape>(display.shown[Image::GuaImage2].Shapes().back()).text, "JiJi");
}

TEST_F(ReadingTest, BuildFromEnteredLinesOnTableOfReadings)
{
    struct Case {
        EnteredLineArray lines;
        int main, projected;
        const char *main_name, *related_name;
    };
    const Case cases[] = {
        {{0, 6, 9, 6, 9, 6, 9}, 42, 21, "WeiJi", "JiJi"},
        {{0, 9, 8, 8, 7, 6, 7}, 41, 56, "ShiHe", "Fou"},
        {{0, 7, 7, 7, 7, 7, 7}, 63, 63, "Qian", "Qian"},
        {{0, 8, 8, 8, 8, 8, 8}, 0, 0, "Kun", "Kun"},
        {{0, 6, 6, 6, 6, 6, 6}, 0, 63, "Kun", "Qian"},
        {{0, 9, 9, 9, 9, 9, 9}, 63, 0, "Qian", "Kun"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.main_name);
        reading.LineIndex = 99;
        reading.BuildFromEnteredLines(c.lines);
        EXPECT_EQ(reading.MainCode, c.main);
        EXPECT_EQ(reading.ProjectedCode, c.projected);
        EXPECT_EQ(display.Tag(Image::GuaImage1), c.main);
        EXPECT_EQ(display.Tag(Image::GuaImage2), c.projected);
        EXPECT_EQ(display.hints[Image::GuaImage1], Text(KingWenOrder[c.main]));
        EXPECT_EQ(display.hints[Image::GuaImage2], Text(KingWenOrder[c.projected]));
        EXPECT_EQ(std::get<TextShape>(display.shown[Image::GuaImage1].Shapes().back()).text, c.main_name);
        EXPECT_EQ(std::get<TextShape>(display.shown[Image::GuaImage2].Shapes().back()).text, c.related_name);
        EXPECT_EQ(reading.LineSum, c.lines[6]);
        EXPECT_EQ(reading.LineIndex, 99); // the entry loop has its own counter
        // The image holds the figure as it stood at the last show.
        EXPECT_EQ(display.shown[Image::GuaImage1], reading.MainFigure);
    }
}

TEST_F(ReadingTest, BuildFromEnteredLinesRunsClearSixLinesAndFinish)
{
    reading.BuildFromEnteredLines({0, 7, 7, 7, 7, 7, 7});
    const Log ops = Take();
    ASSERT_EQ(ops.size(), 5u + 6 * 4 + 8);
    EXPECT_EQ(ops[0], "clear GuaImage1");
    EXPECT_EQ(ops[5], "show GuaImage1 1");
    // The sixth line starts at 5 + 5 * 4 = 25, and six unbroken yang lines make six shapes.
    EXPECT_EQ(ops[5 + 5 * 4], "show GuaImage1 6");
    EXPECT_EQ(ops[5 + 6 * 4], "tag GuaImage1 63");
    EXPECT_EQ(ops.back(), "repaint GuaImage2");
}

TEST_F(ReadingTest, ShowRelatedRedrawsOnlyTheRightFigureAsUnchangingLines)
{
    reading.BuildFromEnteredLines({0, 9, 8, 8, 7, 6, 7});
    const Figure main = reading.MainFigure;
    const Figure right = display.shown[Image::GuaImage2];
    const std::string hint = display.hints[Image::GuaImage2];
    Take();

    struct Case {
        int code;
        std::size_t shapes;
        const char *name;
    };
    const Case cases[] = {{0, 13, "Kun"}, {63, 7, "Qian"}, {20, 11, "Jian"}};
    for (const auto &c : cases) {
        reading.ShowRelated(c.code);
        EXPECT_EQ(Take(), (Log{"tag GuaImage2 " + std::to_string(c.code), "hint GuaImage2",
                               "show GuaImage2 " + std::to_string(c.shapes), "repaint GuaImage2"}));
        const auto &shapes = display.shown[Image::GuaImage2].Shapes();
        // Stops before the last shape, which is the label; std::get would throw if asked for a
        // rectangle there.
        for (std::size_t i = 0; i + 1 < shapes.size(); ++i)
            EXPECT_EQ(std::get<RectangleShape>(shapes[i]).brush.color, kAqua);
        EXPECT_EQ(std::get<TextShape>(shapes.back()).text, c.name);
        EXPECT_EQ(display.hints[Image::GuaImage2], Text(KingWenOrder[c.code]));
    }
    EXPECT_EQ(reading.MainCode, 41);
    EXPECT_EQ(reading.ProjectedCode, 56);
    EXPECT_EQ(reading.MainFigure, main);

    // Back to the projected code: exactly what FinishReading left.
    reading.ShowRelated(reading.ProjectedCode);
    EXPECT_EQ(display.shown[Image::GuaImage2], right);
    EXPECT_EQ(display.hints[Image::GuaImage2], hint);
    EXPECT_EQ(display.Tag(Image::GuaImage2), 56);
}

} // namespace
} // namespace kestren
