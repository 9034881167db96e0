// The real program on a real X server (run under xvfb-run): its first screen
// and a frame in the middle of a coin cast, checked pixel by pixel.
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Waits up to 20 seconds and returns whatever the tool printed. A tool that fails to start gives
// an empty result, which callers see as a null image or as no window found.
QByteArray RunTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20'000);
    return p.readAllStandardOutput();
}

QImage Screenshot()
{
    return QImage::fromData(RunTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                          QStringLiteral("png:-")}));
}

// All zero until filled in; SetUp takes a width of 0 to mean that no window was found.
struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

QString MainWindowId()
{
    // The search prints one id per line and the first is taken. With no match the result is an
    // empty string, which MainWindowGeometry turns into nullopt.
    return QString::fromLatin1(RunTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                                   QStringLiteral("Reading from")})
                                   .trimmed()
                                   .split('\n')
                                   .value(0));
}

std::optional<Geometry> MainWindowGeometry()
{
    const QString id = MainWindowId();
    if (id.isEmpty())
        return std::nullopt;
    Geometry g;
    const auto lines = RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                           .split('\n');
    for (const QByteArray &line : lines) {
        const auto kv = line.split('=');
        // Skips whatever is not a KEY=value pair, such as the empty piece after the last line
        // break.
        if (kv.size() != 2)
            continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X")
            g.x = v;
        else if (kv[0] == "Y")
            g.y = v;
        else if (kv[0] == "WIDTH")
            g.width = v;
        else if (kv[0] == "HEIGHT")
            g.height = v;
    }
    return g;
}

// Starts a new copy of the program for each test and waits until its window exists and has been
// painted. Tests give positions relative to the client area; At and Click add the window's place
// on the screen.
class RealProgram : public ::testing::Test {
protected:
    QProcess program;
    Geometry window;
    QPoint client; // top-left of the area below the menu bar

    void SetUp() override
    {
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "run under xvfb-run";
        program.start(QStringLiteral(KESTREN_BINARY), {});
        ASSERT_TRUE(program.waitForStarted());
        // Polls up to 100 times with a tenth of a second between tries, as the window appears some
        // time after the process has started.
        for (int i = 0; i < 100; ++i) {
            if (auto g = MainWindowGeometry(); g && g->width > 0) {
                window = *g;
                break;
            }
            QThread::msleep(100);
        }
        ASSERT_GT(window.width, 0) << "no main window";
        // The client area is the lowest 303 rows of the window, so whatever height remains above
        // it belongs to the menu bar.
        client = QPoint(window.x, window.y + window.height - 303);
        // The first paint: the main figure's green panel (slow under the sanitizers).
        for (int i = 0; i < 100; ++i) {
            const QImage shot = Screenshot();
            // This point lies just inside the outline of the left panel, so it turns green only
            // once the figure has been drawn.
            if (!shot.isNull() && At(shot, QPoint(33, 41)) == 0x008000)
                return;
            QThread::msleep(100);
        }
        FAIL() << "the main window was never painted";
    }

    void TearDown() override
    {
        program.kill();
        // Waits for the process to be gone, or the next test could find this window when it
        // searches by title.
        program.waitForFinished();
    }

    QRgb At(const QImage &shot, QPoint inClient) const
    {
        const QPoint p = client + inClient;
        // The mask drops the alpha byte, so that colours compare as plain RGB values.
        return shot.pixel(p) & 0xFFFFFF;
    }

    void Click(QPoint inClient)
    {
        const QPoint p = client + inClient;
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                        QStringLiteral("click"), QStringLiteral("1")});
    }
};

constexpr QRgb kBlack = 0x000000, kBlue = 0x0000FF, kAqua = 0x00FFFF, kGreen = 0x008000, kWhite = 0xFFFFFF;
const QPoint kMainFigure(40, 40), kRelatedFigure(208, 40);

TEST_F(RealProgram, FirstScreenShowsWeiJiBesideJiJi)
{
    const QImage shot = Screenshot();
    ASSERT_FALSE(shot.isNull());
    // Left: every line changing, 6 at the odd rows (two blue halves), 9 at the even ones.
    // Right: 7 at the odd rows, 8 at the even ones, all aqua.
    for (int p = 1; p <= 6; ++p) {
        const int top = 117 - 17 * p;
        const bool oddRow = p % 2 == 1;
        SCOPED_TRACE(p);
        EXPECT_EQ(At(shot, kMainFigure + QPoint(12, top)), kBlack);
        EXPECT_EQ(At(shot, kMainFigure + QPoint(20, top + 6)), kBlue);
        // Column 48 is the middle of the bar. A broken line leaves a gap there, so the panel's
        // colour shows instead of the bar's.
        EXPECT_EQ(At(shot, kMainFigure + QPoint(48, top + 6)), oddRow ? kGreen : kBlue);
        // Column 84 is one past the right edge of the bar, so the panel must show again.
        EXPECT_EQ(At(shot, kMainFigure + QPoint(84, top + 6)), kGreen);
        EXPECT_EQ(At(shot, kRelatedFigure + QPoint(20, top + 6)), kAqua);
        EXPECT_EQ(At(shot, kRelatedFigure + QPoint(48, top + 6)), oddRow ? kAqua : kWhite);
        EXPECT_EQ(At(shot, kRelatedFigure + QPoint(83, top + 11)), kBlack);
        EXPECT_EQ(At(shot, kRelatedFigure + QPoint(20, top - 1)), kWhite);
    }
    // The label under the figure is drawn only when the reading is complete; the mid-cast test
    // expects bare panel at this same point.
    EXPECT_EQ(At(shot, kMainFigure + QPoint(12, 122)), kBlack);
    EXPECT_EQ(At(shot, kRelatedFigure + QPoint(12, 122)), kBlack);
    // The panels' outlines.
    EXPECT_EQ(At(shot, QPoint(32, 40)), kBlack);
    EXPECT_EQ(At(shot, QPoint(33, 41)), kGreen);
    EXPECT_EQ(At(shot, QPoint(201, 41)), kWhite);
}

TEST_F(RealProgram, MidCastFrameShowsTheLinesSoFarWithTheirCoins)
{
    Click(QPoint(138 + 67, 260 + 12)); // Button1
    // Each line of a coin cast pauses for 750 ms, so the third pause lasts from about 1500 to 2250
    // ms and 1900 falls well inside it.
    QThread::msleep(1900);             // into the pause of line 3
    const QImage shot = Screenshot();
    ASSERT_FALSE(shot.isNull());

    auto lineShown = [&](QPoint figure, int p) {
        return At(shot, figure + QPoint(12, 117 - 17 * p)) == kBlack;
    };
    int placed = 0;
    // Counts upwards from the bottom line and stops at the first one missing. Between 1 and 5 is
    // accepted, so the exact timing does not matter.
    while (placed < 6 && lineShown(kMainFigure, placed + 1))
        ++placed;
    EXPECT_GE(placed, 1);
    EXPECT_LE(placed, 5);
    // Both figures must have grown together: nothing above the counted lines in either, and all of
    // the counted lines in the right one.
    for (int p = placed + 1; p <= 6; ++p) {
        EXPECT_FALSE(lineShown(kMainFigure, p)) << p;
        EXPECT_FALSE(lineShown(kRelatedFigure, p)) << p;
    }
    for (int p = 1; p <= placed; ++p)
        EXPECT_TRUE(lineShown(kRelatedFigure, p)) << p;
    // No label yet.
    EXPECT_EQ(At(shot, kMainFigure + QPoint(12, 122)), kGreen);

    // Each coin spot shows a face: a dark-red or a navy disc around the hole.
    const QPoint spots[] = {{336, 208}, {304, 248}, {360, 256}};
    for (const QPoint &spot : spots) {
        int disc = 0;
        for (int y = 4; y < 28; ++y)
            for (int x = 4; x < 28; ++x) {
                const QRgb c = At(shot, spot + QPoint(x, y));
                // The comparison adds 1 for each pixel in either face colour, out of the 24 x 24 =
                // 576 examined.
                disc += c == 0x800000 || c == 0x000080;
            }
        EXPECT_GT(disc, 100) << spot.x() << "," << spot.y();
    }
}

TEST_F(RealProgram, ClickingAFigureOpensItsCommentWindow)
{
    // The first screen shows JiJi on the right, so that is the caption the new window must carry.
    Click(kRelatedFigure + QPoint(40, 60));
    QByteArray found;
    for (int i = 0; i < 50 && found.isEmpty(); ++i) {
        // The anchors demand that the whole title be JiJi, and only windows actually on screen
        // count.
        found = RunTool(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QStringLiteral("^JiJi$")})
                    .trimmed();
        QThread::msleep(100);
    }
    EXPECT_FALSE(found.isEmpty()) << "no window captioned JiJi";
}

// The access letter of "&Quit" ends the program cleanly (under the
// sanitizers, also without a leak).
TEST_F(RealProgram, QuitEndsTheProgramWithExitCodeZero)
{
    // Waits until the main window has the focus, because the key press that follows goes to
    // whichever window holds it.
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), MainWindowId()});
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+q")});
    // The exit status and code mean something only after the process has ended, so a timeout stops
    // the test here.
    ASSERT_TRUE(program.waitForFinished(20'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    // QProcess works with a core application object, so the test process itself opens no window.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
