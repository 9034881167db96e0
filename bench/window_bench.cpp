// The real main window, shown on the platform of QT_QPA_PLATFORM: one placed
// line with its two synchronous repaints against one bare repaint of a window
// of the same size; and whole casts with the real pause against the same
// pauses slept alone.
#include "headless.h"
#include "main.h"
#include "platform.h"
#include "startup.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Stands in for the help viewer and ignores each request, so the forms can be created without one.
class NoHelp : public HelpViewerCall {
public:
    void Open(const QString &, int) override {}
};

// Owns what the main window needs and the window's own lifetime. The destructor's body runs before
// the members are destroyed, so DestroyForms still finds the random source, messages and help
// alive. The pauser belongs to the caller and has to be declared before this object.
struct Forms {
    kestren::SystemRandomSource random;
    EventLoopMessages messages;
    NoHelp help;

    explicit Forms(kestren::Pauser &pauser)
    {
        CreateForms(random, pauser, messages, help);
        MainForm->show();
        if (!QTest::qWaitForWindowExposed(MainForm))
            std::fprintf(stderr, "the main window was never exposed\n");
        // Handles what showing the window left queued, so that it does not fall into the first
        // timed iteration.
        QCoreApplication::processEvents();
    }
    ~Forms() { DestroyForms(); }
};

void BM_BareRepaint(benchmark::State &state)
{
    QWidget window;
    window.resize(440, 321);
    window.show();
    // After SkipWithError the loop below runs no iterations, so an unexposed window yields an
    // error instead of a time.
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("not exposed");
    for (auto _ : state)
        window.repaint();
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMicrosecond);

// Times PlaceLine alone, with values running 6, 7, 8, 9 and round again. Six lines do not divide
// evenly by four values, so figures alternate between 6,7,8,9,6,7 and 8,9,6,7,8,9, mixing whole
// and broken bars.
void BM_PlaceLine(benchmark::State &state)
{
    kestren::NoPause pause;
    Forms forms(pause);
    kestren::Reading &reading = MainForm->reading();
    reading.ClearReading();
    int p = 1;
    int value = 6;
    for (auto _ : state) {
        reading.PlaceLine(p, value);
        value = value == 9 ? 6 : value + 1;
        if (++p > 6) {
            // A fresh figure for the next six, and the posted updates handled, as a cast's end does.
            state.PauseTiming();
            // Needed before position 1 comes round again: the line bits are added, not set, and
            // the figures would otherwise keep growing with every bar.
            reading.ClearReading();
            QCoreApplication::processEvents();
            p = 1;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlaceLine)->Unit(benchmark::kMicrosecond);

// Coins pause once per line, 6 x 750 = 4500 ms; yarrow pauses at three spots per line, 18 x 333 =
// 5994 ms. These must follow the loops in Caster, or the baselines no longer match.
constexpr int kCoinPauses = 6, kYarrowPauses = 18;

void BM_CoinCast(benchmark::State &state)
{
    ThreadPause pause;
    Forms forms(pause);
    for (auto _ : state)
        MainForm->Button1->click();
}
// One iteration already takes seconds, so the count is fixed and repeated three times. Real time
// is used because a sleeping thread consumes next to no processor time.
BENCHMARK(BM_CoinCast)->Iterations(1)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CoinPausesAlone(benchmark::State &state)
{
    ThreadPause pause;
    for (auto _ : state)
        for (int i = 0; i < kCoinPauses; ++i)
            pause.Pause(kestren::kCoinPauseMs);
}
BENCHMARK(BM_CoinPausesAlone)->Iterations(1)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_YarrowCast(benchmark::State &state)
{
    ThreadPause pause;
    Forms forms(pause);
    for (auto _ : state)
        MainForm->Button2->click();
}
BENCHMARK(BM_YarrowCast)->Iterations(1)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_YarrowPausesAlone(benchmark::State &state)
{
    ThreadPause pause;
    for (auto _ : state)
        for (int i = 0; i < kYarrowPauses; ++i)
            pause.Pause(kestren::kYarrowPauseMs);
}
BENCHMARK(BM_YarrowPausesAlone)->Iterations(1)->Repetitions(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Set before any benchmark creates its widgets, so they are all built with this font.
    QApplication::setFont(WindowFont());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
