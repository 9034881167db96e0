/*
 * Starts the program, creates its windows as globals and takes them down again. RunKestren owns
 * the random source, the pause, the message step and the help viewer, and lends them to the
 * windows, so the windows must go first.
 */
#include "startup.h"

#include "Comments.h"
#include "Query.h"
#include "Query2.h"
#include "about.h"
#include "helpviewer.h"
#include "main.h"
#include "pictures.h"
#include "platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

QString TitleOfProgramFile(const QString &path)
{
    // Drops the last extension only: KESTREN.EXE gives Kestren, My.App.exe gives My.app.
    const QString name = QFileInfo(path).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleOfProgramFile(QCoreApplication::applicationFilePath());
}

void CreateForms(kestren::RandomSource &random, kestren::Pauser &pauser, kestren::MessageStep &messages,
                 HelpViewerCall &help)
{
    ApplicationHelp = new TApplicationHelp(help);
    // Installed before any window exists, so it sees their events from the start.
    qApp->installEventFilter(ApplicationHelp);

    MainForm = new TMainForm(random, pauser, messages);
    QueryForm = new TQueryForm;
    CommentForm = new TCommentForm;
    AboutBox = new TAboutBox;
    QueryForm2 = new TQueryForm2;
}

namespace {

// Takes the pointer by reference to clear the global itself; a second call then deletes null,
// which does nothing.
template <typename T> void Destroy(T *&window)
{
    delete window;
    window = nullptr;
}

} // namespace

// Exactly the reverse of the order of creation.
void DestroyForms()
{
    Destroy(QueryForm2);
    Destroy(AboutBox);
    Destroy(CommentForm);
    Destroy(QueryForm);
    Destroy(MainForm);
    Destroy(ApplicationHelp);
}

int RunKestren(int argc, char **argv)
{
    // Must come first, as fonts, pixmaps and widgets need it.
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Pictures::MainIcon());
    QApplication::setFont(WindowFont());

    kestren::SystemRandomSource random;
    ThreadPause pause;
    EventLoopMessages messages;
    LazyHelpViewer viewer;
    CreateForms(random, pause, messages, viewer);

    // Centred on the screen when first shown.
    const QRect screen = MainForm->screen()->availableGeometry();
    MainForm->move(screen.center() - QPoint(MainForm->width() / 2, MainForm->height() / 2));
    MainForm->show();
    const int rc = app.exec();
    // Has to run before the locals above go out of scope.
    DestroyForms();
    return rc;
}
