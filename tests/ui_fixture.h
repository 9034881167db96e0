#pragma once

#include "Comments.h"
#include "Query.h"
#include "Query2.h"
#include "about.h"
#include "headless.h"
#include "help.h"
#include "main.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kestren::testing {

// Draws from a queue; an empty queue gives 0. Reseeding calls a hook so a
// test can look at the window at the start of a cast.
class QueueRandom : public RandomSource {
public:
    std::deque<int> draws;
    std::function<void()> onReseed;
    int reseeds = 0;

    void Reseed() override
    {
        ++reseeds;
        if (onReseed)
            onReseed();
    }
    int Draw(int) override
    {
        if (draws.empty())
            return 0;
        const int d = draws.front();
        draws.pop_front();
        return d;
    }
};

// Pauses take no time; a hook runs at a chosen pause, as if the user acted then.
class HookPause : public Pauser {
public:
    int pauses = 0;
    std::function<void(int)> onPause;
    void Pause(int) override
    {
        ++pauses;
        if (onPause)
            onPause(pauses);
    }
};

// Records each help call instead of opening a viewer.
class RecordingHelp : public HelpViewerCall {
public:
    std::vector<std::pair<QString, int>> calls;
    void Open(const QString &fileName, int context) override { calls.emplace_back(fileName, context); }
};

class WindowTest : public ::testing::Test {
protected:
    QueueRandom random;
    HookPause pause;
    EventLoopMessages messages;
    RecordingHelp help;

    void SetUp() override { CreateForms(random, pause, messages, help); }
    void TearDown() override { DestroyForms(); }

    static std::string NameShown(const TImage *image)
    {
        const auto *figure = std::get_if<Figure>(&image->picture());
        if (!figure || figure->Empty())
            return {};
        const auto *label = std::get_if<TextShape>(&figure->Shapes().back());
        return label ? label->text : std::string();
    }

    // Sets QueryForm's rows to the given values (index 1..6) and applies them.
    static void EnterLines(const EnteredLineArray &lines)
    {
        for (int p = 1; p <= 6; ++p) {
            const bool yang = lines[p] == 7 || lines[p] == 9;
            (yang ? QueryForm->Rows[p].yang : QueryForm->Rows[p].ying)->setChecked(true);
            QueryForm->Rows[p].change->setChecked(lines[p] == 6 || lines[p] == 9);
        }
        QueryForm->Button1->click();
    }
};

} // namespace kestren::testing
