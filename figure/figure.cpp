/*
 * Records bars and names as shapes in a Figure; nothing is painted here. Shapes are appended, so a
 * caller must clear the figure before drawing it anew.
 */
#include "figure.h"

namespace kestren {

void DrawLine(Figure &figure, int position, LineValue value)
{
    const Pen pen{kBlack, 1};
    Brush brush{kAqua};
    if (value == 9 || value == 6)
        brush.color = kBlue;

    const int top = LineTop(position);
    const int bottom = top + kBarHeight;
    // Any value other than 7 or 9 gets the broken bar.
    if (value == 7 || value == 9) {
        figure.Add(RectangleShape{{kBarLeft, top, kBarRight, bottom}, pen, brush});
    } else {
        figure.Add(RectangleShape{{kBarLeft, top, kLeftHalfRight, bottom}, pen, brush});
        figure.Add(RectangleShape{{kRightHalfLeft, top, kBarRight, bottom}, pen, brush});
    }
}

void DrawName(Figure &figure, std::string_view name)
{
    const Font font{std::string(kDefaultFace), 10, 13, true, kYellow};
    figure.Add(TextShape{kNameX, kNameY, std::string(name), font, Brush{kBlack}});
}

} // namespace kestren
