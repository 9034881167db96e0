/*
 * Drives the comment window that opens from a click on a figure, then the help calls, the note and
 * the about box. A click on either figure fills the same CommentForm with the hexagram that figure
 * shows, and the tests compare its caption, tag and memo. The note and the about box block their
 * caller while open, so WhileModal queues the checks beforehand and runs them from inside the
 * modal loop.
 */
#include "ui_fixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace kestren::testing {
namespace {

using Commentary = WindowTest;

QString Latin1(std::string_view s)
{
    // Latin-1 turns each byte into one character, so nothing is merged or dropped. The length is
    // passed because a string_view need not end in a zero.
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString MemoFor(int n)
{
    // The memo joins two texts with a blank line between them: for hexagram 21 they are numbers
    // 121 and 221.
    return Latin1(Text(100 + n)) + "\n\n" + Latin1(Text(200 + n));
}

// Runs `check` on the modal window that `open` brings up, then lets it close.
void WhileModal(const std::function<void()> &open, const std::function<void(QWidget *)> &check)
{
    bool checked = false;
    // Has to be queued before open(), which returns only once the modal window is gone. The timer
    // fires in that window's own event loop, and the check must close the window or open() never
    // comes back.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // A failure here leaves only the lambda; checked then stays false and the test fails again
        // below.
        ASSERT_NE(modal, nullptr);
        check(modal);
        checked = true;
    });
    open();
    EXPECT_TRUE(checked);
}

TEST_F(Commentary, FigureClickFillsCaptionAndMemo)
{
    EXPECT_EQ(CommentForm->windowTitle(), "Comments");
    struct Case {
        EnteredLineArray lines;
        int n;
        const char *caption;
    };
    const Case cases[] = {{{0, 6, 9, 6, 9, 6, 9}, 64, "WeiJi"},
                          {{0, 7, 7, 7, 7, 7, 7}, 1, "Qian"},
                          {{0, 8, 8, 8, 7, 7, 7}, 12, "Fou"},
                          {{0, 8, 8, 8, 8, 8, 8}, 2, "Kun"}};
    for (const auto &c : cases) {
        EnterLines(c.lines);
        QTest::mouseClick(MainForm->GuaImage1, Qt::LeftButton);
        EXPECT_TRUE(CommentForm->isVisible());
        EXPECT_EQ(CommentForm->Details->Tag, c.n);
        EXPECT_EQ(CommentForm->windowTitle(), c.caption);
        EXPECT_EQ(CommentForm->Details->toPlainText(), MemoFor(c.n));
    }
}

TEST_F(Commentary, RightFigureOpensWhatItShowsInAnyMode)
{
    EnterLines({0, 9, 8, 8, 7, 6, 7});
    // Main code 41 has the nuclear code 20, which is number 39, Jian. The click below must open
    // this one and not the projected hexagram.
    MainForm->Nuclear->click();
    QTest::mouseClick(MainForm->GuaImage2, Qt::LeftButton);
    EXPECT_EQ(CommentForm->windowTitle(), "Jian");
    EXPECT_EQ(CommentForm->Details->Tag, 39);
    // Open on A, click B: refilled at once.
    QTest::mouseClick(MainForm->GuaImage1, Qt::LeftButton);
    EXPECT_EQ(CommentForm->windowTitle(), "ShiHe");
    EXPECT_EQ(CommentForm->Details->toPlainText(), MemoFor(21));
    // OK hides; the next click fills it again.
    CommentForm->OK->click();
    EXPECT_FALSE(CommentForm->isVisible());
    QTest::mouseClick(MainForm->GuaImage1, Qt::LeftButton);
    EXPECT_TRUE(CommentForm->isVisible());
    EXPECT_EQ(CommentForm->Details->toPlainText(), MemoFor(21));
}

TEST_F(Commentary, MemoIsReadOnlyAndLaidOut)
{
    QTest::mouseClick(MainForm->GuaImage1, Qt::LeftButton);
    // The keys go straight to the memo, so only its read-only state keeps the text as it was.
    QTest::keyClicks(CommentForm->Details, "typed");
    EXPECT_EQ(CommentForm->Details->toPlainText(), MemoFor(64));
    EXPECT_TRUE(CommentForm->Details->isReadOnly());
    EXPECT_EQ(CommentForm->Details->geometry(), QRect(24, 24, 217, 225));
    EXPECT_EQ(CommentForm->Details->font().pixelSize(), 13);
    EXPECT_EQ(CommentForm->pos(), QPoint(332, 136));
}

// The main window asks for topic 1 and the comment window for 10000 plus the hexagram number, each
// once by menu and once by F1. The query windows and the about box must add no call.
TEST_F(Commentary, HelpCallsGoToTheRightTopicFromEachPlace)
{
    MainForm->show();
    QApplication::setActiveWindow(MainForm);
    MainForm->FormActivate();
    MainForm->HelpTopics->trigger();
    QTest::keyClick(MainForm->Button2, Qt::Key_F1);

    QTest::mouseClick(MainForm->GuaImage1, Qt::LeftButton); // 64
    QApplication::setActiveWindow(CommentForm);
    CommentForm->FormActivate();
    EXPECT_EQ(CommentForm->HelpContext(), 10064);
    CommentForm->Detail->trigger();
    CommentForm->Details->setFocus();
    QTest::keyClick(CommentForm->Details, Qt::Key_F1);

    for (QWidget *w : {static_cast<QWidget *>(QueryForm), static_cast<QWidget *>(QueryForm2)}) {
        w->show();
        QApplication::setActiveWindow(w);
        // F1 goes to the widget with the focus, as a real key press would, or to the window itself
        // if none has it.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F1);
    }
    WhileModal([] { MainForm->AboutClick(); },
               [](QWidget *modal) {
                   QTest::keyClick(modal, Qt::Key_F1);
                   AboutBox->OKButton->click();
               });

    const std::vector<std::pair<QString, int>> expected{
        {"KESTREN.HLP", 1}, {"KESTREN.HLP", 1}, {"KESTREN.HLP", 10064}, {"KESTREN.HLP", 10064}};
    // The whole list is compared in order, so a stray call from a window without help fails here
    // too.
    EXPECT_EQ(help.calls, expected);
}

TEST(ApplicationTitle, IsTheProgramFilesNameWithLaterLettersInLowerCase)
{
    // The folder and the extension are dropped and the first letter keeps its case: KESTREN.EXE
    // becomes Kestren, while kestren stays as it is.
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/kestren", "kestren"}, {"C:/KESTREN.EXE", "Kestren"}, {"/opt/KesTren", "Kestren"}, {"ui_tests", "ui_tests"}};
    for (const auto &[path, title] : cases)
        EXPECT_EQ(TitleOfProgramFile(path), title) << path;
}

TEST_F(Commentary, NoteShowsTheCreditCaptionedWithTheTitle)
{
    QTest::mouseClick(MainForm->GuaImage1, Qt::LeftButton);
    WhileModal([] { CommentForm->Note1->trigger(); },
               [](QWidget *modal) {
                   auto *box = qobject_cast<QMessageBox *>(modal);
                   ASSERT_NE(box, nullptr);
                   // The program file's name, every letter after the first in lower case.
                   EXPECT_EQ(ApplicationTitle(), "ui_tests");
                   EXPECT_EQ(box->windowTitle(), ApplicationTitle());
                   EXPECT_FALSE(box->text().isEmpty());
                   EXPECT_FALSE(box->text().contains('\n'));
                   box->accept();
               });
    // Showing the note must leave the memo behind it untouched.
    EXPECT_EQ(CommentForm->Details->toPlainText(), MemoFor(64));
}

TEST_F(Commentary, AboutBoxIsModalAndClosesByOkEnterOrCloseBoxButNotEscape)
{
    MainForm->show();
    const std::function<void(QWidget *)> closers[] = {
        [](QWidget *) { AboutBox->OKButton->click(); },
        [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); },
        [](QWidget *box) { box->close(); },
    };
    for (const auto &closeIt : closers) {
        WhileModal([] { MainForm->AboutClick(); },
                   [&](QWidget *box) {
                       EXPECT_EQ(box, AboutBox);
                       EXPECT_TRUE(AboutBox->isModal());
                       // Escape is tried before the real closer, which needs the box still open.
                       QTest::keyClick(box, Qt::Key_Escape);
                       EXPECT_TRUE(AboutBox->isVisible());
                       // The main window takes no input meanwhile: a click as the
                       // window system delivers it.
                       const QPoint at = MainForm->Button1->mapTo(MainForm, MainForm->Button1->rect().center());
                       QTest::mouseClick(MainForm->windowHandle(), Qt::LeftButton, {}, at);
                       closeIt(box);
                   });
        EXPECT_FALSE(AboutBox->isVisible());
    }
    // A click that got through to Button1 would have started a cast, and a cast pauses. Zero after
    // all three rounds shows that the box blocked every one.
    EXPECT_EQ(pause.pauses, 0);
    EXPECT_EQ(AboutBox->size(), QSize(270, 162));
    EXPECT_EQ(AboutBox->ProductName->text(), "The KESTREN");
    EXPECT_EQ(AboutBox->Version->text(), "Version 2.0");
}

} // namespace
} // namespace kestren::testing
