#pragma once

#include "platform.h"

#include <QPlainTextEdit>

class QAction;
class QMenuBar;
class QPushButton;

// The memo; its Tag holds the KingWenNumber shown.
class TMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    int Tag = 0;
};

// The commentary on one hexagram: its two paragraphs, a credit note and the
// way to its help topic.
class TCommentForm : public TForm {
    Q_OBJECT
public:
    TCommentForm();

    QMenuBar *MainMenu1;
    QAction *Note1, *Detail;
    TMemo *Details;
    QPushButton *OK;

    int HelpContext() const;

    // Fills the window for Details->Tag and brings it to the front, shown or not.
    void ShowForTag();

    void FormShow();
    void FormActivate();
    void DetailClick();
    void Note1Click();
    void OKClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
};

extern TCommentForm *CommentForm;
