#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The modal About box; everything it does comes from its layout.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox();

    QFrame *Panel1;
    QLabel *ProgramIcon, *ProductName, *Version, *Comments;
    QPushButton *OKButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool placed_ = false;
};

extern TAboutBox *AboutBox;
