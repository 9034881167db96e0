#pragma once

// The small layer that stands in for the window class library: fonts, GBK
// texts, image controls that show a picture or a recorded figure, shapes,
// and the real pause and message step.
#include "figure.h"
#include "seams.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <string_view>
#include <variant>

QString FromGbk(std::string_view bytes);
// Names and other plain ASCII texts of the core.
QString FromAscii(std::string_view text);

// "MS Sans Serif" where installed, else a sans-serif of like metrics or the
// system's, by pixel size so the pixel layouts hold at any DPI.
QFont WindowFont(int pixelSize = 11, bool bold = false);

void PaintFigure(QPainter &painter, const kestren::Figure &figure);

class QLabel;
class QPushButton;

// Controls at their layout's place. A label is at least its layout's size and
// as large as its text needs, so a wider face never cuts it off; an empty
// size means "fits its text".
QLabel *NewLabel(QWidget *parent, const QString &name, QRect geometry, const QString &text);
QPushButton *NewButton(QWidget *parent, const QString &name, QRect geometry, const QString &text);

// An image control: shows its own copy of a picture (a pixmap or a figure),
// at its own size from the top-left corner or centred, painting no background.
class TImage : public QWidget {
    Q_OBJECT
public:
    using Picture = std::variant<std::monostate, QPixmap, kestren::Figure>;

    TImage(QWidget *parent, const char *name, QRect geometry, bool centered);

    const Picture &picture() const { return picture_; }
    void SetPicture(Picture picture);
    bool Empty() const { return std::holds_alternative<std::monostate>(picture_); }

    int Tag = 0;

signals:
    void clicked(TImage *sender);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Picture picture_;
    bool centered_;
};

// A filled rectangle with a 1-pixel black outline.
class TShape : public QWidget {
public:
    TShape(QWidget *parent, const char *name, QRect geometry, QColor fill);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor fill_;
};

// Moves the focus along the window's tab order, with each exclusive set of
// radio buttons one stop, its selected button, as the layouts have it.
bool FocusNextInTabOrder(QWidget *window, bool next);

class ThreadPause : public kestren::Pauser {
public:
    void Pause(int ms) override;
};

class EventLoopMessages : public kestren::MessageStep {
public:
    void HandlePendingMessages() override;
};

#include <QDialog>

// A secondary window: a sizeable frame with a close box only, at a fixed
// place; closing hides it. With no cancel button, Escape does nothing.
class TForm : public QDialog {
    Q_OBJECT
public:
    TForm(const char *name, QSize clientSize, QPoint position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override { return FocusNextInTabOrder(this, next); }
};
