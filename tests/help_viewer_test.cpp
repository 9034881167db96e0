/*
 * Drives the help window as a user would, with small help files written into temporary folders.
 * The viewer gets its list of search folders from the test and reads the file when Open is called,
 * so a file must be written before that call. Results are read from its current topic, its
 * contents list and its message, where topic 0 means that nothing is shown and an empty message
 * that nothing went wrong.
 */
#include "helpviewer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Three topics in a valid file. The tests depend on this count, on the web link that must not be
// followed, and on the words of topic 10002.
const QByteArray kGood = "KESTREN-HELP 1\n"
                         "== 1 Main\nSee [Kun](#10002) and [the web](http://example.org).\n"
                         "== 10002 2 Kun - Earth\n## The image\n- Line 1 yielding\n"
                         "== 10064 64 WeiJi - Not Yet Across\nBack to [main](#1).\n"
                         "KESTREN-HELP END\n";

class HelpViewer : public ::testing::Test {
protected:
    QTemporaryDir own, data, elsewhere;

    // The file is closed, and so flushed, when f goes out of scope, before a viewer can read it.
    // WriteOnly also empties an existing file, so a second call replaces the first one's content.
    // A failed assertion here leaves only this helper, not the calling test.
    void Write(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = "KESTREN.HLP")
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(HelpViewer, OpensATopicFollowsTopicLinksOnlyAndWalksBackAndForward)
{
    Write(own, kGood);
    THelpViewer viewer({own.path(), data.path()});
    viewer.Open("KESTREN.HLP", 10064);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.CurrentTopic(), 10064);
    EXPECT_TRUE(viewer.ShownText().contains("Not Yet Across"));
    EXPECT_EQ(viewer.Contents->count(), 3);

    // The signal is emitted directly, so no link has to be found and hit with the mouse.
    emit viewer.Page->anchorClicked(QUrl("topic:1"));
    EXPECT_EQ(viewer.CurrentTopic(), 1);
    emit viewer.Page->anchorClicked(QUrl("http://example.org"));
    emit viewer.Page->anchorClicked(QUrl("file:///etc/passwd"));
    // Neither the web address nor the file address may change the topic.
    EXPECT_EQ(viewer.CurrentTopic(), 1);
    emit viewer.Page->anchorClicked(QUrl("topic:10002"));
    EXPECT_EQ(viewer.CurrentTopic(), 10002);

    // The history is 10064, 1, 10002. Two steps back reach the start, which also shows that the
    // two refused links left no entry behind.
    viewer.Back->click();
    EXPECT_EQ(viewer.CurrentTopic(), 1);
    viewer.Back->click();
    EXPECT_EQ(viewer.CurrentTopic(), 10064);
    EXPECT_FALSE(viewer.Back->isEnabled());
    viewer.Forward->click();
    EXPECT_EQ(viewer.CurrentTopic(), 1);

    // Opening another topic reuses the window.
    viewer.Open("KESTREN.HLP", 10002);
    EXPECT_EQ(viewer.CurrentTopic(), 10002);
    EXPECT_TRUE(viewer.Message().isEmpty());
}

TEST_F(HelpViewer, SearchNarrowsTheContents)
{
    Write(own, kGood);
    THelpViewer viewer({own.path()});
    viewer.Open("KESTREN.HLP", 1);
    viewer.Search->setText("line yielding");
    ASSERT_EQ(viewer.Contents->count(), 1);
    EXPECT_EQ(viewer.Contents->item(0)->text(), "2 Kun - Earth");
    viewer.Search->clear();
    EXPECT_EQ(viewer.Contents->count(), 3);
}

TEST_F(HelpViewer, LooksInItsFoldersInOrderAndNeverInTheWorkingFolder)
{
    Write(elsewhere, kGood);
    const QString before = QDir::currentPath();
    // The working folder holds a good file while both search folders are empty, so finding
    // anything would mean that the viewer looked there.
    QDir::setCurrent(elsewhere.path());
    THelpViewer viewer({own.path(), data.path()});
    viewer.Open("KESTREN.HLP", 1);
    EXPECT_EQ(viewer.CurrentTopic(), 0);
    EXPECT_TRUE(viewer.Message().contains("was not found")) << viewer.Message().toStdString();
    EXPECT_TRUE(viewer.Message().contains("KESTREN.HLP"));
    // A directory in the name leads nowhere else.
    viewer.Open(elsewhere.filePath("KESTREN.HLP"), 1);
    EXPECT_EQ(viewer.CurrentTopic(), 0);
    // The working folder belongs to the whole process, so it has to be put back for later tests
    // and before the temporary folder is removed.
    QDir::setCurrent(before);

    // The second folder is filled first: the file is found there while it is the only copy, and
    // the first folder wins once both have one.
    Write(data, kGood);
    EXPECT_EQ(viewer.Locate("KESTREN.HLP"), data.filePath("KESTREN.HLP"));
    Write(own, kGood);
    EXPECT_EQ(viewer.Locate("KESTREN.HLP"), own.filePath("KESTREN.HLP"));
}

TEST_F(HelpViewer, BadFilesAreReportedInItsOwnWindowNamingTheFileOrTopic)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int topic;
        const char *says;
    };
    // The first 60 bytes keep a valid first line and end inside the web link of topic 1. The bytes
    // FF and FE never occur in UTF-8. The last file is good and only the requested topic is
    // missing.
    const Case cases[] = {
        {"empty", "", 1, "empty"},
        {"not the format", "MZ\x90\x00\x03 binary", 1, "not a help file"},
        {"truncated", kGood.left(60), 1, "cut short"},
        {"invalid bytes", QByteArray(kGood).replace("Earth", "\xFF\xFE"), 1, "invalid bytes"},
        {"a topic it lacks", kGood, 10033, "has no topic 10033"},
    };
    for (const auto &c : cases) {
        Write(own, c.bytes);
        THelpViewer viewer({own.path()});
        viewer.Open("KESTREN.HLP", c.topic);
        EXPECT_TRUE(viewer.isVisible()) << c.what;
        EXPECT_TRUE(viewer.Message().contains(c.says)) << c.what << ": " << viewer.Message().toStdString();
        // The message must give the full path, so the user can tell which copy of the file was
        // meant.
        EXPECT_TRUE(viewer.Message().contains(own.filePath("KESTREN.HLP"))) << c.what;
    }
}

TEST_F(HelpViewer, AVeryLargeFileIsRefusedUnread)
{
    {
        QFile f(own.filePath("KESTREN.HLP"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file begins as a valid one, so its size is the first thing wrong with it.
        f.write(kGood);
        ASSERT_TRUE(f.resize(300LL * 1024 * 1024)); // sparse: no real disk used
    }
    THelpViewer viewer({own.path()});
    viewer.Open("KESTREN.HLP", 1);
    EXPECT_TRUE(viewer.Message().contains("too large")) << viewer.Message().toStdString();
    EXPECT_EQ(viewer.CurrentTopic(), 0);
}

TEST_F(HelpViewer, TheProgramsOwnHelpFileOpensAtEveryTopic)
{
    THelpViewer viewer({QStringLiteral(KESTREN_BUILT_HELP_DIR)});
    viewer.Open("KESTREN.HLP", 1);
    ASSERT_TRUE(viewer.Message().isEmpty()) << viewer.Message().toStdString();
    // The main topic and the 64 hexagrams.
    EXPECT_EQ(viewer.Contents->count(), 65);
    for (int n = 1; n <= 64; ++n) {
        viewer.GoTo(10000 + n);
        EXPECT_EQ(viewer.CurrentTopic(), 10000 + n);
    }
}

} // namespace
