#pragma once

#include "catalogue.h"
#include "figure.h"
#include "lines.h"
#include "seams.h"

#include <array>
#include <cstdint>

namespace kestren {

// Six entered line values, indexed 1..6 from the bottom; index 0 unused.
using EnteredLineArray = std::array<std::int32_t, 7>;

// The one reading state of the program and the operations every reading
// passes through. It reaches the screen only through the Display.
class Reading {
public:
    explicit Reading(Display &display) : display_(display) {}

    std::int32_t MainCode = 0;
    std::int32_t ProjectedCode = 0;
    std::int32_t LineSum = 0;
    std::int32_t LineIndex = 0;
    Figure MainFigure;
    Figure RelatedFigure;

    void ClearReading();
    void PlaceLine(int position, LineValue value);
    void FinishReading();
    void ShowRelated(HexagramCode code);
    void BuildFromEnteredLines(const EnteredLineArray &lines);

    // The first half of FinishReading, shared with the end of a cast:
    // tag, label, hint and show the main figure.
    void FinishMainFigure();

    Display &display() { return display_; }

private:
    void LabelFigure(Figure &figure, Image image, HexagramCode code);

    Display &display_;
};

} // namespace kestren
