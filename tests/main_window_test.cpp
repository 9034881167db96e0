/*
 * Runs the whole main window against a scripted random source and a pause that only counts and
 * calls back. Tests click the real buttons and then compare the image tags, names and hints with
 * the reading behind them. The pause callback is the way into a running cast, used to look at the
 * coins or to queue events halfway through. In a code, line p from the bottom adds 2 to the power
 * p - 1 when it is yang, which is how the expected numbers are worked out.
 */
#include "ui_fixture.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace kestren::testing {
namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, StartsOnThePresetReading)
{
    MainForm->show();
    EXPECT_EQ(MainForm->GuaImage1->Tag, 42);
    EXPECT_EQ(MainForm->GuaImage2->Tag, 21);
    EXPECT_EQ(NameShown(MainForm->GuaImage1), "WeiJi");
    EXPECT_EQ(NameShown(MainForm->GuaImage2), "JiJi");
    EXPECT_EQ(MainForm->GuaImage1->toolTip(), FromGbk(Text(64)));
    EXPECT_EQ(MainForm->GuaImage2->toolTip(), FromGbk(Text(63)));
    EXPECT_TRUE(MainForm->Projected->isChecked());
    EXPECT_FALSE(QueryForm->isVisible());
    EXPECT_FALSE(QueryForm2->isVisible());
    EXPECT_EQ(MainForm->windowTitle(), QString::fromUtf8("Reading from The Book of Changes 周易卜筮"));
    EXPECT_EQ(MainForm->centralWidget()->size(), QSize(440, 303));
    // Where the platform does not activate the window, no widget has the application's focus; the
    // form's own focus widget, checked next, is set either way.
    EXPECT_TRUE(MainForm->Button2->hasFocus() || QApplication::focusWidget() == nullptr);
    EXPECT_EQ(MainForm->focusWidget(), MainForm->Button2);
    // Only the figures and the cast buttons carry hints.
    for (QWidget *w : MainForm->centralWidget()->findChildren<QWidget *>()) {
        const bool hinted = w == MainForm->GuaImage1 || w == MainForm->GuaImage2 || w == MainForm->Button1 ||
                            w == MainForm->Button2;
        // Comparing with hinted checks both directions, so a hint on any other widget fails as
        // well.
        EXPECT_EQ(!w->toolTip().isEmpty(), hinted) << w->objectName().toStdString();
    }
    EXPECT_EQ(MainForm->GuaImage1->cursor().shape(), Qt::WhatsThisCursor);
}

TEST_F(MainWindow, FiveModesOnTheWorkedExample)
{
    EnterLines({0, 9, 8, 8, 7, 6, 7});
    ASSERT_EQ(MainForm->GuaImage1->Tag, 41);
    struct Case {
        QRadioButton *radio;
        int code;
        const char *name;
    };
    const Case cases[] = {{MainForm->Nuclear, 20, "Jian"},       {MainForm->Opposite, 22, "Jing"},
                          {MainForm->Reverse, 37, "Bi"},         {MainForm->TrigramInversion, 13, "Feng"},
                          {MainForm->Projected, 56, "Fou"}};
    for (const auto &c : cases) {
        c.radio->click();
        EXPECT_EQ(MainForm->GuaImage2->Tag, c.code);
        EXPECT_EQ(NameShown(MainForm->GuaImage2), c.name);
        EXPECT_EQ(MainForm->GuaImage2->toolTip(), FromGbk(Text(KingWenOrder[c.code])));
        EXPECT_EQ(MainForm->reading().MainCode, 41);
        EXPECT_EQ(MainForm->reading().ProjectedCode, 56);
        EXPECT_EQ(NameShown(MainForm->GuaImage1), "ShiHe");
    }
}

TEST_F(MainWindow, ClickingTheSelectedModeRunsNothing)
{
    MainForm->Nuclear->click();
    // A marker value: running Nuclear's handler again would put 20 back in its place.
    MainForm->reading().ShowRelated(0); // something the handler would overwrite
    MainForm->Nuclear->click();
    EXPECT_EQ(MainForm->GuaImage2->Tag, 0);
}

TEST_F(MainWindow, CoinCastSwitchesBackToProjectedFirstAndEndsBlank)
{
    EnterLines({0, 9, 8, 8, 7, 6, 7}); // projected 56
    MainForm->Nuclear->click();
    ASSERT_EQ(MainForm->GuaImage2->Tag, 20);
    int rightAtStart = -1;
    // Reseeding comes before the first draw, so this captures the right figure just as the cast
    // begins.
    random.onReseed = [&] { rightAtStart = MainForm->GuaImage2->Tag; };
    random.draws = {0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1};
    bool coinsShownDuringPause = true;
    pause.onPause = [&](int) {
        for (TImage *coin : {MainForm->Coin1, MainForm->Coin2, MainForm->Coin3})
            coinsShownDuringPause = coinsShownDuringPause && !coin->Empty();
    };
    MainForm->Button1->click();

    // Still the old reading's projected code, no longer the nuclear 20: the mode was switched back
    // before the cast started.
    EXPECT_EQ(rightAtStart, 56);
    EXPECT_EQ(pause.pauses, 6);
    EXPECT_TRUE(coinsShownDuringPause);
    EXPECT_TRUE(MainForm->Projected->isChecked());
    EXPECT_EQ(MainForm->reading().MainCode, 22);
    EXPECT_EQ(MainForm->reading().ProjectedCode, 21);
    EXPECT_EQ(MainForm->GuaImage1->Tag, 22);
    EXPECT_EQ(MainForm->GuaImage2->Tag, MainForm->reading().ProjectedCode);
    EXPECT_EQ(NameShown(MainForm->GuaImage1), "Jing");
    EXPECT_EQ(NameShown(MainForm->GuaImage2), "JiJi");
    for (TImage *coin : {MainForm->Coin1, MainForm->Coin2, MainForm->Coin3})
        EXPECT_TRUE(coin->Empty());
}

TEST_F(MainWindow, YarrowCastShowsTheStalksAtEachSpotInTurn)
{
    random.draws = {0, 1, 2, 3, 4, 5};
    std::vector<std::string> spots;
    pause.onPause = [&](int) {
        for (TImage *coin : {MainForm->Coin1, MainForm->Coin2, MainForm->Coin3})
            if (!coin->Empty())
                spots.push_back(coin->objectName().toStdString());
    };
    MainForm->Button2->click();
    // Three pauses for each of the six lines.
    EXPECT_EQ(pause.pauses, 18);
    // One entry per pause means that exactly one spot is filled at a time.
    ASSERT_EQ(spots.size(), 18u);
    EXPECT_EQ((std::vector<std::string>(spots.begin(), spots.begin() + 3)),
              (std::vector<std::string>{"Coin1", "Coin3", "Coin2"}));
    EXPECT_EQ(MainForm->GuaImage1->Tag, 42);
    EXPECT_EQ(MainForm->GuaImage2->Tag, 41);
    EXPECT_EQ(NameShown(MainForm->GuaImage2), "ShiHe");
}

TEST_F(MainWindow, EnterPressesTheFocusedCastButtonOrTheCoinsFromARadio)
{
    MainForm->show();
    QApplication::setActiveWindow(MainForm);
    struct Case {
        QWidget *focus;
        int pausesPerCast;
    };
    // The number of pauses tells the casts apart, 18 for the stalks and 6 for the coins. On a
    // radio button Enter has to reach the coin button.
    const Case cases[] = {{MainForm->Button2, 18}, {MainForm->Button1, 6}, {MainForm->Projected, 6}};
    for (const auto &c : cases) {
        pause.pauses = 0;
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_Return);
        EXPECT_EQ(pause.pauses, c.pausesPerCast) << c.focus->objectName().toStdString();
    }
}

TEST_F(MainWindow, TabWalksTheLayoutsOrderThroughTheSelectedRadioOnly)
{
    MainForm->show();
    QApplication::setActiveWindow(MainForm);
    MainForm->Nuclear->click();
    MainForm->Button2->setFocus();
    std::vector<QString> order;
    for (int i = 0; i < 4; ++i) {
        order.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The radio buttons count as one stop, the selected one, so the fourth entry is back at the
    // start.
    EXPECT_EQ(order, (std::vector<QString>{"Button2", "Button1", "Nuclear", "Button2"}));
}

TEST_F(MainWindow, InputQueuedDuringACastIsHandledAfterItAndNothingBreaks)
{
    MainForm->show();
    // Twenty clicks on the coin button arrive during the first pause.
    int casts = 0;
    random.onReseed = [&] { ++casts; };
    pause.onPause = [&](int n) {
        // The count runs on through the later casts, so the clicks are queued just once; otherwise
        // each cast would add twenty more.
        if (n != 1)
            return;
        for (int i = 0; i < 20; ++i) {
            const QPointF at(10, 10);
            // Posted, not sent, so the events wait in the queue until the program handles its
            // messages. Qt takes ownership of a posted event and deletes it, so it must come from
            // new.
            QCoreApplication::postEvent(MainForm->Button1, new QMouseEvent(QEvent::MouseButtonPress, at,
                                        MainForm->Button1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {}));
            QCoreApplication::postEvent(MainForm->Button1, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                        MainForm->Button1->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {}));
        }
    };
    MainForm->Button1->click();
    // The clicked cast plus the twenty queued ones. No event loop is run after click(), so all of
    // them have to be done by the time it returns.
    EXPECT_EQ(casts, 21);
    EXPECT_EQ(MainForm->GuaImage2->Tag, MainForm->reading().ProjectedCode);
}

TEST_F(MainWindow, ClosingDuringACastEndsTheProgramAfterTheCast)
{
    MainForm->show();
    QueryForm->show();
    pause.onPause = [&](int n) {
        if (n == 2)
            QCoreApplication::postEvent(MainForm, new QCloseEvent);
    };
    // Started by a timer because the cast has to run inside exec(), or there would be no loop for
    // the close to end.
    QTimer::singleShot(0, MainForm->Button1, &QPushButton::click);
    QTimer::singleShot(10'000, [] { QCoreApplication::exit(1); }); // the loop did not end
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // The close arrives at the second pause, yet all six lines are cast.
    EXPECT_EQ(pause.pauses, 6);
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(MainForm->GuaImage2->Tag, MainForm->reading().ProjectedCode);
}

TEST_F(MainWindow, QuitAndTheCloseBoxEndTheProgramWhileOtherWindowsAreOpen)
{
    // Both ways out must end the loop even though two more windows are still visible, which by
    // default would keep a Qt program running.
    for (bool useQuit : {true, false}) {
        MainForm->show();
        QueryForm->show();
        QueryForm2->show();
        if (useQuit)
            QTimer::singleShot(0, MainForm->Quit, &QAction::trigger);
        else
            QTimer::singleShot(0, [] { QCoreApplication::postEvent(MainForm, new QCloseEvent); });
        // If the loop does not end by itself, this makes exec() return 1, so the test fails and
        // does not hang.
        QTimer::singleShot(10'000, [] { QCoreApplication::exit(1); });
        EXPECT_EQ(QCoreApplication::exec(), 0) << useQuit;
        EXPECT_FALSE(MainForm->isVisible());
    }
}

} // namespace
} // namespace kestren::testing
