/*
 * Checks what a screen reader or a keyboard user gets from the windows, and that the figures stay
 * sharp on a doubled screen. The tests drive the forms by clicks and keys, then read names and
 * descriptions back through Qt's accessibility interface, or colours from a grabbed image.
 */
#include "helpviewer.h"
#include "ui_fixture.h"

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace kestren::testing {
namespace {

using Accessibility = WindowTest;

QString AccessibleName(QWidget *w)
{
    // A widget without an interface yields an empty name, which the focus test below counts as a
    // missing one.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

TEST_F(Accessibility, FiguresAreNamedAfterTheirHexagramWithTheHintAsDescription)
{
    EXPECT_EQ(AccessibleName(MainForm->GuaImage1), "Main hexagram: 64 WeiJi");
    EXPECT_EQ(AccessibleName(MainForm->GuaImage2), "Related hexagram: 63 JiJi");
    // The preset main code is 42 and its opposite is 63 - 42 = 21, again JiJi, so the name must
    // not change.
    MainForm->Opposite->click();
    EXPECT_EQ(AccessibleName(MainForm->GuaImage2), "Related hexagram: 63 JiJi");
    EnterLines({0, 9, 8, 8, 7, 6, 7});
    MainForm->Reverse->click();
    EXPECT_EQ(AccessibleName(MainForm->GuaImage1), "Main hexagram: 21 ShiHe");
    EXPECT_EQ(AccessibleName(MainForm->GuaImage2), "Related hexagram: 22 Bi");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(MainForm->GuaImage2);
    EXPECT_EQ(iface->text(QAccessible::Description), FromGbk(Text(22)));
}

TEST_F(Accessibility, EveryControlThatTakesFocusHasAName)
{
    THelpViewer viewer({});
    for (QWidget *window : {static_cast<QWidget *>(MainForm), static_cast<QWidget *>(QueryForm),
                            static_cast<QWidget *>(QueryForm2), static_cast<QWidget *>(CommentForm),
                            static_cast<QWidget *>(AboutBox), static_cast<QWidget *>(&viewer)}) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // Scroll bars that Qt puts inside scrolling widgets are passed over; only those placed
            // directly on QueryForm2 need a name.
            if (w->focusPolicy() == Qt::NoFocus || (qobject_cast<QScrollBar *>(w) && w->parent() != QueryForm2))
                continue;
            EXPECT_FALSE(AccessibleName(w).isEmpty())
                << window->objectName().toStdString() << "/" << w->objectName().toStdString();
        }
    }
}

TEST_F(Accessibility, AccessLettersOfTheMenuBarWork)
{
    MainForm->show();
    QApplication::setActiveWindow(MainForm);
    QTest::keyClick(MainForm, Qt::Key_1, Qt::AltModifier);
    EXPECT_TRUE(QueryForm->isVisible());
    // Shortcuts go by the active window, and the query window just opened may have taken that
    // over.
    QApplication::setActiveWindow(MainForm);
    QTest::keyClick(MainForm, Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(QueryForm2->isVisible());
}

// Run with QT_SCALE_FACTOR=2: bars on whole device pixels, no blended edges.
TEST_F(Accessibility, FiguresAreCrispAtScaleFactorTwo)
{
    MainForm->show();
    if (MainForm->devicePixelRatio() != 2)
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    EXPECT_EQ(MainForm->centralWidget()->size(), QSize(440, 303));
    const QImage img = MainForm->centralWidget()->grab(MainForm->GuaImage1->geometry()).toImage();
    ASSERT_EQ(img.size(), QSize(210, 322));
    auto at = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    // Line 2 is a 9: one blue bar, figure rows 83..94, x 12..83.
    struct Probe {
        int x, y;
        QRgb colour;
    };
    // Logical x 12..83 and y 83..94 double to device x 24..167 and y 166..189. The outline is two
    // device pixels thick: 24 and 25 are black, 26 is blue, 23 is still panel.
    const Probe probes[] = {{23, 180, 0x008000}, {24, 180, 0x000000}, {25, 180, 0x000000}, {26, 180, 0x0000FF},
                            {48, 165, 0x008000}, {48, 166, 0x000000}, {48, 167, 0x000000}, {48, 168, 0x0000FF},
                            {167, 175, 0x000000}, {168, 175, 0x008000}, {48, 189, 0x000000}, {48, 190, 0x008000}};
    for (const auto &p : probes)
        EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
    // Every pixel of the bar's band is one of its three colours or the panel's.
    for (int y = 166; y < 190; ++y)
        for (int x = 20; x < 170; ++x) {
            const QRgb c = at(x, y);
            EXPECT_TRUE(c == 0x000000 || c == 0x0000FF || c == 0x008000) << x << "," << y;
        }
}

} // namespace
} // namespace kestren::testing
