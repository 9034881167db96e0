/*
 * Drives the two line-entry windows through their own controls and checks what reaches the main
 * window. Each test starts from freshly created forms, so the main image shows the preset 42 and
 * the entry controls are untouched. An Apply click turns the controls into six line values,
 * rebuilds the reading and leaves the two codes in the Tags of GuaImage1 and GuaImage2. Line p
 * carries the bit 2^(p-1), so six yang lines make 63.
 */
#include "ui_fixture.h"

#include <QTest>

namespace kestren::testing {
namespace {

using EntryWindows = WindowTest;

TEST_F(EntryWindows, RowsReadAsTheirLineValues)
{
    struct Case {
        bool yang, change;
        LineValue value;
    };
    const Case cases[] = {{true, true, 9}, {true, false, 7}, {false, true, 6}, {false, false, 8}};
    for (const auto &c : cases) {
        for (int p = 1; p <= 6; ++p) {
            (c.yang ? QueryForm->Rows[p].yang : QueryForm->Rows[p].ying)->setChecked(true);
            QueryForm->Rows[p].change->setChecked(c.change);
        }
        QueryForm->Button1->click();
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(EnteredLines[p], c.value);
        EXPECT_EQ(MainForm->GuaImage1->Tag, c.yang ? 63 : 0);
        // A change mark flips the line in the projected figure, so its bit is set when the two
        // marks differ: yang unchanged (7) or ying changed (6).
        EXPECT_EQ(MainForm->GuaImage2->Tag, c.yang != c.change ? 63 : 0);
    }
}

TEST_F(EntryWindows, EachRowIsIndependentAndItsPairExclusive)
{
    QueryForm->Rows[3].ying->setChecked(true);
    EXPECT_FALSE(QueryForm->Rows[3].yang->isChecked());
    for (int p : {1, 2, 4, 5, 6})
        EXPECT_TRUE(QueryForm->Rows[p].yang->isChecked()) << p;
    QueryForm->Button1->click();
    EXPECT_EQ(MainForm->reading().MainCode, 63 - 4);
}

TEST_F(EntryWindows, QueryFormDoesNotShowThePresetAndApplyGivesQian)
{
    for (int p = 1; p <= 6; ++p) {
        EXPECT_TRUE(QueryForm->Rows[p].yang->isChecked());
        EXPECT_FALSE(QueryForm->Rows[p].change->isChecked());
    }
    EXPECT_EQ(MainForm->GuaImage1->Tag, 42);
    QueryForm->Button1->click();
    EXPECT_EQ(MainForm->GuaImage1->Tag, 63);
    EXPECT_EQ(NameShown(MainForm->GuaImage1), "Qian");
    EXPECT_EQ(NameShown(MainForm->GuaImage2), "Qian");
}

// Positions run from yin to yang, so the middle two swap against the line values: a bar at 7
// yields 8 and one at 8 yields 7, while 6 and 9 stand for themselves.
TEST_F(EntryWindows, BarPositionsMapTo6And8And7And9)
{
    struct Case {
        int position;
        LineValue value;
        int main, projected; // of six such lines
    };
    const Case cases[] = {{6, 6, 0, 63}, {7, 8, 0, 0}, {8, 7, 63, 63}, {9, 9, 63, 0}};
    // Acts as a marker: the bars must build their reading without writing to this array, which the
    // last check of the test confirms.
    EnteredLines = {0, 7, 7, 7, 7, 7, 7};
    for (const auto &c : cases) {
        EXPECT_EQ(BarLineValue(c.position), c.value);
        for (int p = 1; p <= 6; ++p)
            QueryForm2->Yao[p]->setValue(c.position);
        QueryForm2->Button1->click();
        EXPECT_EQ(MainForm->GuaImage1->Tag, c.main) << c.position;
        EXPECT_EQ(MainForm->GuaImage2->Tag, c.projected) << c.position;
    }
    // One bar per line, placed by its Tag: only line 2 is yang.
    for (int p = 1; p <= 6; ++p)
        QueryForm2->Yao[p]->setValue(p == 2 ? 8 : 7);
    QueryForm2->Button1->click();
    EXPECT_EQ(MainForm->reading().MainCode, 2);
    EXPECT_EQ(EnteredLines, (EnteredLineArray{0, 7, 7, 7, 7, 7, 7}));
}

TEST_F(EntryWindows, BarsRunFromYinToYangWithTheirTags)
{
    for (int p = 1; p <= 6; ++p) {
        QScrollBar *bar = QueryForm2->Yao[p];
        EXPECT_EQ(bar->minimum(), 6);
        EXPECT_EQ(bar->maximum(), 9);
        EXPECT_EQ(bar->value(), 6);
        EXPECT_EQ(bar->property("Tag").toInt(), p);
        EXPECT_EQ(bar->geometry(), QRect(43, 49 + 24 * (6 - p), 121, 16));
    }
}

TEST_F(EntryWindows, ApplyKeepsTheWindowOkAppliesAndHidesAndControlsStay)
{
    struct Window {
        QWidget *form;
        QPushButton *apply, *ok;
        std::function<void()> change;
        int expectedMain;
    };
    // The lambdas need no capture because the forms are globals. Ying on row 6 takes 32 from 63
    // and leaves 31; six bars at 8 mean six sevens, hence 63.
    const Window windows[] = {
        {QueryForm, QueryForm->Button1, QueryForm->Button2,
         [] { QueryForm->Rows[6].ying->setChecked(true); }, 31},
        {QueryForm2, QueryForm2->Button1, QueryForm2->Button2,
         [] { for (int p = 1; p <= 6; ++p) QueryForm2->Yao[p]->setValue(8); }, 63},
    };
    for (const auto &w : windows) {
        // Selects another view first; otherwise Projected could still be checked from before and
        // the checks after Apply would prove nothing.
        MainForm->Nuclear->click();
        w.form->show();
        w.change();
        w.apply->click();
        EXPECT_TRUE(w.form->isVisible());
        EXPECT_TRUE(MainForm->Projected->isChecked());
        EXPECT_EQ(MainForm->GuaImage2->Tag, MainForm->reading().ProjectedCode);
        MainForm->Reverse->click();
        w.ok->click();
        EXPECT_FALSE(w.form->isVisible());
        EXPECT_EQ(MainForm->GuaImage1->Tag, w.expectedMain);
        EXPECT_TRUE(MainForm->Projected->isChecked());
        w.form->show();
    }
    EXPECT_TRUE(QueryForm->Rows[6].ying->isChecked());
    EXPECT_EQ(QueryForm2->Yao[3]->value(), 8);
}

TEST_F(EntryWindows, EnterRunsApplyUnlessOkHasTheFocusAndEscapeDoesNothing)
{
    for (TForm *form : {static_cast<TForm *>(QueryForm), static_cast<TForm *>(QueryForm2)}) {
        form->show();
        QApplication::setActiveWindow(form);
        // Sets the right image's Tag to 0. Both windows project to 63 from their starting
        // controls, so the comparison after Return fails unless Apply ran.
        MainForm->reading().ShowRelated(0);
        QWidget *first = form == QueryForm ? static_cast<QWidget *>(QueryForm->Rows[2].change)
                                           : static_cast<QWidget *>(QueryForm2->Yao[2]);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(MainForm->GuaImage2->Tag, MainForm->reading().ProjectedCode);
        QTest::keyClick(first, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
        QPushButton *ok = form == QueryForm ? QueryForm->Button2 : QueryForm2->Button2;
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(EntryWindows, ApplyAgainAndAgainGivesTheSameReading)
{
    EnterLines({0, 9, 8, 8, 7, 6, 7});
    for (int i = 0; i < 200; ++i) {
        QueryForm->Button1->click();
        QueryForm2->Button1->click();
    }
    // The last click came from QueryForm2, whose bars still stand at 6, so the main code is 0.
    // QueryForm kept its rows, and one more Apply brings back 1 + 8 + 32 = 41.
    EXPECT_EQ(MainForm->reading().MainCode, 0);
    QueryForm->Button1->click();
    EXPECT_EQ(MainForm->GuaImage1->Tag, 41);
    EXPECT_EQ(MainForm->GuaImage2->Tag, 56);
}

TEST_F(EntryWindows, ShowingAnOpenWindowOnlyBringsItToTheFront)
{
    MainForm->Query1->trigger();
    QueryForm->Rows[4].ying->setChecked(true);
    MainForm->Query1->trigger();
    EXPECT_TRUE(QueryForm->isVisible());
    EXPECT_TRUE(QueryForm->Rows[4].ying->isChecked());
    MainForm->Query2->trigger();
    EXPECT_TRUE(QueryForm2->isVisible());
    EXPECT_EQ(QueryForm->pos(), QPoint(294, 141));
}

} // namespace
} // namespace kestren::testing

namespace kestren::testing {
namespace {

// Returns the names of the focused widgets, starting widget first. Each name is taken before Tab
// is pressed, so where the last press lands is not recorded.
std::vector<QString> TabWalk(QWidget *window, QWidget *start, int steps)
{
    window->show();
    QApplication::setActiveWindow(window);
    start->setFocus(Qt::TabFocusReason);
    std::vector<QString> order;
    for (int i = 0; i < steps; ++i) {
        QWidget *f = QApplication::focusWidget();
        order.push_back(f ? f->objectName() : QString());
        QTest::keyClick(f ? f : window, Qt::Key_Tab);
    }
    return order;
}

// Tab stops once per radio pair, at the checked button, which is why row 5 appears as Y5Ying.
// QueryForm has 6 * 2 + 2 = 14 stops, so 16 steps also cover the wrap back to the start.
TEST_F(EntryWindows, TabWalksEachWindowInItsLayoutsOrder)
{
    QueryForm->Rows[5].ying->setChecked(true);
    EXPECT_EQ(TabWalk(QueryForm, QueryForm->Button2, 16),
              (std::vector<QString>{"Button2", "Y1Yang", "Y1Change", "Y6Yang", "Y6Change", "Y5Ying", "Y5Change",
                                    "Y4Yang", "Y4Change", "Y3Yang", "Y3Change", "Y2Yang", "Y2Change", "Button1",
                                    "Button2", "Y1Yang"}));
    EXPECT_EQ(TabWalk(QueryForm2, QueryForm2->Button1, 9),
              (std::vector<QString>{"Button1", "Yao1", "Yao2", "Yao3", "Yao4", "Yao5", "Yao6", "Button2", "Button1"}));
}

} // namespace
} // namespace kestren::testing
