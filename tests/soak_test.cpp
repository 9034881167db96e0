/*
 * Makes 100,000 casts by each of two methods on one shared Reading, checking codes, tags and
 * figures after every cast and the growth of resident memory at the end of each method's run.
 */
#include "cast.h"
#include "headless.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kestren {
namespace {

// The second field of statm is the resident size in pages; the factor 4 takes a page as 4 KiB.
long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// Six lines, each one or two bars, then the name of the hexagram shown.
bool WellFormed(const Figure &figure, HexagramCode code)
{
    // Six lines of one or two bars plus the name make 7 to 13 shapes.
    const auto &shapes = figure.Shapes();
    if (shapes.size() < 7 || shapes.size() > 13)
        return false;
    const auto *name = std::get_if<TextShape>(&shapes.back());
    return name && name->text == ShortNames[KingWenOrder[code]];
}

TEST(Soak, HundredThousandCastsOfEachMethodKeepTheirInvariantsAndMemory)
{
    NullDisplay display;
    Reading reading(display);
    SystemRandomSource random;
    NoPause pause;
    NoMessages messages;
    Caster caster(reading, random, pause, messages);

    for (auto cast : {&Caster::CastByCoins, &Caster::CastByYarrow}) {
        long residentAfterWarmUp = 0;
        int broken = 0;
        for (int i = 0; i < 100'000; ++i) {
            (caster.*cast)();
            // The range checks must come first: && stops there, so WellFormed never indexes its
            // tables with a code outside 0 to 63.
            const bool ok = reading.MainCode >= 0 && reading.MainCode < 64 && reading.ProjectedCode >= 0 &&
                            reading.ProjectedCode < 64 && display.Tag(Image::GuaImage1) == reading.MainCode &&
                            display.Tag(Image::GuaImage2) == reading.ProjectedCode &&
                            WellFormed(reading.MainFigure, reading.MainCode) &&
                            WellFormed(reading.RelatedFigure, reading.ProjectedCode);
            broken += !ok;
            if (i == 1'000)
                residentAfterWarmUp = ResidentKiB();
        }
        EXPECT_EQ(broken, 0);
        EXPECT_LT(ResidentKiB() - residentAfterWarmUp, 1024) << "memory grows";
    }
}

} // namespace
} // namespace kestren
