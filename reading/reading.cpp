/*
 * Builds a reading as two hexagrams, the main and the projected, each kept both as a code and as a
 * figure. The order is ClearReading, PlaceLine once for each position, then a finishing call that
 * labels the figures from the completed codes. ShowRelated can afterwards replace the second
 * figure without changing ProjectedCode.
 */
#include "reading.h"

namespace kestren {

void Reading::ClearReading()
{
    MainCode = 0;
    ProjectedCode = 0;
    display_.ClearImage(Image::GuaImage1);
    display_.ClearImage(Image::GuaImage2);
    MainFigure.Clear();
    RelatedFigure.Clear();
    display_.RepaintImage(Image::GuaImage1);
    display_.RepaintImage(Image::GuaImage2);
    display_.RepaintWindow();
}

void Reading::PlaceLine(int position, LineValue value)
{
    // The two tests together encode change: 6 is yin now and yang projected, 9 the reverse, while
    // 7 stays yang and 8 stays yin.
    if (value == 7 || value == 9)
        AddLineBit(MainCode, position);
    if (value == 6 || value == 7)
        AddLineBit(ProjectedCode, position);

    DrawLine(MainFigure, position, value);
    display_.ShowFigure(Image::GuaImage1, MainFigure);
    display_.RepaintImage(Image::GuaImage1);
    DrawLine(RelatedFigure, position, ProjectedLineValue(value));
    display_.ShowFigure(Image::GuaImage2, RelatedFigure);
    display_.RepaintImage(Image::GuaImage2);
}

// Needs a code in 0..63, since it indexes KingWenOrder directly. The name is appended to the
// figure, so a second call without a clear would record it twice.
void Reading::LabelFigure(Figure &figure, Image image, HexagramCode code)
{
    display_.SetTag(image, code);
    DrawName(figure, ShortNames[KingWenOrder[code]]);
    display_.SetHint(image, Text(HintId(KingWenOrder[display_.Tag(image)])));
    display_.ShowFigure(image, figure);
    display_.RepaintImage(image);
}

void Reading::FinishMainFigure()
{
    LabelFigure(MainFigure, Image::GuaImage1, MainCode);
}

void Reading::FinishReading()
{
    FinishMainFigure();
    LabelFigure(RelatedFigure, Image::GuaImage2, ProjectedCode);
}

void Reading::ShowRelated(HexagramCode code)
{
    RelatedFigure.Clear();
    // Counts in the shared LineIndex and leaves it at 7, so this must not be called from within a
    // loop still using that counter.
    for (LineIndex = kFirstLine; LineIndex <= kLastLine; ++LineIndex)
        DrawLine(RelatedFigure, LineIndex, IsYangLine(code, LineIndex) ? 7 : 8);
    LabelFigure(RelatedFigure, Image::GuaImage2, code);
}

void Reading::BuildFromEnteredLines(const EnteredLineArray &lines)
{
    ClearReading();
    for (int p = kFirstLine; p <= kLastLine; ++p) {
        LineSum = lines[p];
        PlaceLine(p, LineSum);
    }
    FinishReading();
}

} // namespace kestren
