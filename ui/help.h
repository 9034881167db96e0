#pragma once

// What stands in for the platform's help: the application's help file name,
// its help call with a context number, and F1, which walks from the focused
// control up through its parents to the first nonzero help context.
#include <QObject>
#include <QString>

class QWidget;

// Opens a help file at a numeric topic; the program neither waits for it nor
// reads anything back.
class HelpViewerCall {
public:
    virtual ~HelpViewerCall() = default;
    virtual void Open(const QString &fileName, int context) = 0;
};

class TApplicationHelp : public QObject {
public:
    explicit TApplicationHelp(HelpViewerCall &call) : call_(call) {}

    QString HelpFile;
    void HelpContext(int context);

    static int ContextOf(const QWidget *widget);
    static void SetContext(QWidget *widget, int context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpViewerCall &call_;
};

extern TApplicationHelp *ApplicationHelp;
