#pragma once

#include "reading.h"

#include "platform.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// Read by BuildFromEnteredLines; the preset 6, 9, 6, 9, 6, 9 is stored at creation.
extern kestren::EnteredLineArray EnteredLines;

// Line entry by a Ying/Yang choice and a Change box per line.
class TQueryForm : public TForm {
    Q_OBJECT
public:
    TQueryForm();

    struct Row {
        QLabel *label;
        QRadioButton *ying;
        QRadioButton *yang;
        QCheckBox *change;
    };
    std::array<Row, 7> Rows{}; // 1..6 from the bottom
    QFrame *Panel1;
    QLabel *TopLabel;
    QPushButton *Button1, *Button2;

    void FormCreate();
    void Button1Click();
    void Button2Click();

private:
    kestren::LineValue RowValue(int line) const;
};

extern TQueryForm *QueryForm;
