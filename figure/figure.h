#pragma once

#include "lines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestren {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kAqua{0, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};

struct Pen {
    Rgb color;
    int width = 1;
    friend bool operator==(const Pen &, const Pen &) = default;
};

struct Brush {
    Rgb color;
    friend bool operator==(const Brush &, const Brush &) = default;
};

struct Font {
    std::string face;
    int points = 8;
    int pixelHeight = 11; // the height at 96 pixels per inch
    bool bold = false;
    Rgb color;
    friend bool operator==(const Font &, const Font &) = default;
};

// Right and bottom edges exclusive; the outline lies on the outermost pixels.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

struct RectangleShape {
    Rect rect;
    Pen pen;
    Brush brush;
    friend bool operator==(const RectangleShape &, const RectangleShape &) = default;
};

// Text with its top-left corner at (x, y); its cell is filled with the brush first.
struct TextShape {
    int x = 0, y = 0;
    std::string text;
    Font font;
    Brush brush;
    friend bool operator==(const TextShape &, const TextShape &) = default;
};

using Shape = std::variant<RectangleShape, TextShape>;

// A recorded picture in pixels of the 105 x 161 image that shows it, replayed
// in order with no background. Copies are independent snapshots.
class Figure {
public:
    const std::vector<Shape> &Shapes() const { return shapes_; }
    bool Empty() const { return shapes_.empty(); }
    void Clear() { shapes_.clear(); }
    void Add(Shape shape) { shapes_.push_back(std::move(shape)); }

    friend bool operator==(const Figure &, const Figure &) = default;

private:
    std::vector<Shape> shapes_;
};

constexpr int kFigureWidth = 105;
constexpr int kFigureHeight = 161;

// Top edge of the bar of a line; bars are 12 high, rows 17 apart.
constexpr int LineTop(int position) { return 17 * (6 - position) + 15; }
constexpr int kBarHeight = 12;
constexpr int kBarLeft = 12;
constexpr int kBarRight = 84;
constexpr int kLeftHalfRight = 45; // the gap is 45..53, not centred on 48
constexpr int kRightHalfLeft = 54;
constexpr int kNameX = 12;
constexpr int kNameY = 122;

// The face the name label leaves unchanged: the windows' default face.
inline constexpr std::string_view kDefaultFace = "MS Sans Serif";

void DrawLine(Figure &figure, int position, LineValue value);
void DrawName(Figure &figure, std::string_view name);

} // namespace kestren
