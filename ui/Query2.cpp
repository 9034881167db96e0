#include "Query2.h"

#include "main.h"
#include "platform.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

TQueryForm2 *QueryForm2 = nullptr;

namespace {

// Windows outer size 283 x 249 less the sizeable frame and caption.
constexpr QSize kClientSize(275, 222);
constexpr QPoint kPosition(283, 160);

} // namespace

// The position must be 6..9, as the index is not checked here; the bars' range keeps to that.
// Position 7 gives values[1], which is 8, and position 8 gives values[2], which is 7.
kestren::LineValue BarLineValue(int position)
{
    // Ying end to Yang end: old yin, young yin, young yang, old yang.
    static constexpr kestren::LineValue values[] = {6, 8, 7, 9};
    return values[position - 6];
}

TQueryForm2::TQueryForm2() : TForm("QueryForm2", kClientSize, kPosition)
{

    Label7 = NewLabel(this, QStringLiteral("Label7"), {40, 11, 0, 0}, QStringLiteral("        Ying          Yang"));
    Label0 = NewLabel(this, QStringLiteral("Label0"), {40, 25, 0, 0}, QStringLiteral("      (6)     (8)    (7)     (9)"));
    Button1 = NewButton(this, QStringLiteral("Button1"), {194, 145, 58, 22}, QStringLiteral("Apply"));
    Button1->setDefault(true);
    for (int line = 6; line >= 1; --line) {
        const int top = 49 + 24 * (6 - line);
        NewLabel(this, QStringLiteral("Label%1").arg(line), {27, top, 0, 0}, QString::number(line));
        auto *bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QStringLiteral("Yao%1").arg(line));
        bar->setGeometry(43, top, 121, 16);
        bar->setRange(6, 9);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(6);
        // Tells ApplyScrollLine which line the bar stands for, since it is handed only the bar.
        bar->setProperty("Tag", line);
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setAccessibleName(QStringLiteral("Line %1").arg(line));
        bar->setAccessibleDescription(QStringLiteral("From Ying to Yang: 6, 8, 7, 9"));
        Yao[line] = bar;
    }
    Button2 = NewButton(this, QStringLiteral("Button2"), {194, 82, 57, 20}, QStringLiteral("OK"));

    connect(Button1, &QPushButton::clicked, this, &TQueryForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TQueryForm2::Button2Click);

    setTabOrder(Button1, Yao[1]);
    for (int line = 1; line < 6; ++line)
        setTabOrder(Yao[line], Yao[line + 1]);
    setTabOrder(Yao[6], Button2);
}

void TQueryForm2::Button1Click()
{
    kestren::Reading &reading = MainForm->reading();
    reading.ClearReading();
    for (int line = kestren::kFirstLine; line <= kestren::kLastLine; ++line)
        ApplyScrollLine(Yao[line]);
    reading.FinishReading();
    MainForm->Projected->setChecked(true);
}

void TQueryForm2::ApplyScrollLine(QScrollBar *bar)
{
    const kestren::LineValue v = BarLineValue(bar->value());
    const int p = bar->property("Tag").toInt();
    MainForm->reading().PlaceLine(p, v);
}

void TQueryForm2::Button2Click()
{
    // click() runs Button1Click before it returns, so the reading is finished when the window
    // closes.
    Button1->click();
    close();
}
