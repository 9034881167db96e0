#pragma once

#include "lines.h"

#include "platform.h"

#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

// Line entry by a four-position scroll bar per line: 6, 8, 7, 9 from the Ying end.
class TQueryForm2 : public TForm {
    Q_OBJECT
public:
    TQueryForm2();

    QLabel *Label7, *Label0;
    std::array<QScrollBar *, 7> Yao{}; // Yao[1]..Yao[6]
    QPushButton *Button1, *Button2;

    void Button1Click();
    void Button2Click();
    void ApplyScrollLine(QScrollBar *bar);
};

// Bar position 6..9 to its line value.
kestren::LineValue BarLineValue(int position);

extern TQueryForm2 *QueryForm2;
