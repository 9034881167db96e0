#include "startup.h"

#include "Query.h"
#include "Query2.h"
#include "main.h"
#include "pictures.h"
#include "platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

QString ApplicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

void CreateForms(kestren::RandomSource &random, kestren::Pauser &pauser, kestren::MessageStep &messages)
{
    MainForm = new TMainForm(random, pauser, messages);
    QueryForm = new TQueryForm;
    QueryForm2 = new TQueryForm2;
}

void DestroyForms()
{
    delete QueryForm2;
    QueryForm2 = nullptr;
    delete QueryForm;
    QueryForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}

int RunKestren(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Pictures::MainIcon());
    QApplication::setFont(WindowFont());

    kestren::SystemRandomSource random;
    ThreadPause pause;
    EventLoopMessages messages;
    CreateForms(random, pause, messages);

    // Centred on the screen when first shown.
    const QRect screen = MainForm->screen()->availableGeometry();
    MainForm->move(screen.center() - QPoint(MainForm->width() / 2, MainForm->height() / 2));
    MainForm->show();
    const int rc = app.exec();
    DestroyForms();
    return rc;
}
