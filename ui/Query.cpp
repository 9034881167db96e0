#include "Query.h"

#include "main.h"
#include "platform.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Indexed by line number, 1 to 6; element 0 is filler.
kestren::EnteredLineArray EnteredLines{};
TQueryForm *QueryForm = nullptr;

namespace {

// Windows outer size 263 x 323 less the sizeable frame and caption.
constexpr QSize kClientSize(255, 296);
constexpr QPoint kPosition(294, 141);

template <typename T> T *Named(QWidget *parent, const QString &name, QRect geometry)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

} // namespace

TQueryForm::TQueryForm() : TForm("QueryForm", kClientSize, kPosition)
{

    Panel1 = Named<QFrame>(this, QStringLiteral("Panel1"), {40, 24, 169, 185});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    TopLabel = NewLabel(Panel1, QStringLiteral("TopLabel"), {40, 10, 0, 0}, QStringLiteral("Ying   Yang    Change"));

    // Line 1 sits in Panel1 itself; lines 2..6 each in a borderless panel, so
    // each row's two radio buttons exclude only each other.
    const int panelTops[] = {0, 0, 135, 112, 87, 63, 40};
    const int labelTops[] = {0, 0, -1, -1, 0, 2, 2};
    auto makeRow = [this](int line, QWidget *parent, QPoint label, QPoint ying, QPoint yang, QPoint change) {
        Row &row = Rows[line];
        row.label = NewLabel(parent, QStringLiteral("Label%1").arg(line), {label, QSize(0, 0)}, QString::number(line));
        row.ying = Named<QRadioButton>(parent, QStringLiteral("Y%1Ying").arg(line), {ying, QSize(14, 17)});
        row.yang = Named<QRadioButton>(parent, QStringLiteral("Y%1Yang").arg(line), {yang, QSize(14, 17)});
        row.change = Named<QCheckBox>(parent, QStringLiteral("Y%1Change").arg(line), {change, QSize(12, 17)});
        row.yang->setChecked(true);
        // The marks have no captions of their own; the column headings name them.
        row.ying->setAccessibleName(QStringLiteral("Line %1 Ying").arg(line));
        row.yang->setAccessibleName(QStringLiteral("Line %1 Yang").arg(line));
        row.change->setAccessibleName(QStringLiteral("Line %1 Change").arg(line));
    };
    makeRow(1, Panel1, {20, 155}, {47, 155}, {81, 155}, {120, 154});
    for (int line = 6; line >= 2; --line) {
        auto *panel = Named<QWidget>(Panel1, QStringLiteral("Panel%1").arg(line), {2, panelTops[line], 161, 15});
        makeRow(line, panel, {18, labelTops[line]}, {45, -2}, {79, -2}, {118, -2});
    }

    Button1 = NewButton(this, QStringLiteral("Button1"), {136, 248, 75, 25}, QStringLiteral("Apply"));
    Button1->setDefault(true);
    Button2 = NewButton(this, QStringLiteral("Button2"), {40, 248, 75, 25}, QStringLiteral("OK"));
    connect(Button1, &QPushButton::clicked, this, &TQueryForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TQueryForm::Button2Click);

    // Panel1's rows in their tab order: line 1, then the panels of lines 6 down to 2.
    QWidget *previous = nullptr;
    for (int line : {1, 6, 5, 4, 3, 2}) {
        for (QWidget *w : {static_cast<QWidget *>(Rows[line].ying), static_cast<QWidget *>(Rows[line].yang),
                           static_cast<QWidget *>(Rows[line].change)}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, Button1);
    setTabOrder(Button1, Button2);

    FormCreate();
}

void TQueryForm::FormCreate()
{
    EnteredLines = {0, 6, 9, 6, 9, 6, 9};
    MainForm->reading().BuildFromEnteredLines(EnteredLines);
}

// Yang gives 9 when changing and 7 when not; ying gives 6 and 8.
kestren::LineValue TQueryForm::RowValue(int line) const
{
    const bool yang = Rows[line].yang->isChecked();
    const bool change = Rows[line].change->isChecked();
    if (yang)
        return change ? 9 : 7;
    return change ? 6 : 8;
}

void TQueryForm::Button1Click()
{
    for (int line = kestren::kFirstLine; line <= kestren::kLastLine; ++line)
        EnteredLines[line] = RowValue(line);
    MainForm->reading().BuildFromEnteredLines(EnteredLines);
    // The rebuild draws the projected figure on the right, so the view choice is set to match,
    // whichever view was selected before.
    MainForm->Projected->setChecked(true);
}

void TQueryForm::Button2Click()
{
    // Going through the button's click runs the same handler as Apply, so the reading is up to
    // date before the window closes.
    Button1->click();
    close();
}
