/*
 * Supplies the Qt side of what the core and the windows need: text decoding, fonts, picture
 * controls, Tab order, pauses and event handling. A recorded figure reaches the screen when
 * TImage's paint event passes it to PaintFigure, which replays its shapes one by one. Setting a
 * picture just schedules that paint event, so code that then blocks has to force a repaint first.
 */
#include "platform.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QThread>

QString FromGbk(std::string_view bytes)
{
    // A decoder keeps state between calls, so a fresh one stops half a character at the end of one
    // text from spoiling the next.
    QStringDecoder decoder("GBK");
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString FromAscii(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QFont WindowFont(int pixelSize, bool bold)
{
    // Chosen once, on the first call, and kept for the rest of the run; later calls vary just size
    // and weight.
    static const QString family = [] {
        const QString wanted = FromAscii(kestren::kDefaultFace);
        // Liberation Sans comes closest to its metrics, so the layouts' texts fit.
        const QStringList families = QFontDatabase::families();
        for (const QString &family : {wanted, QStringLiteral("Liberation Sans")})
            if (families.contains(family))
                return family;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

namespace {

QColor ToQColor(kestren::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

struct ShapePainter {
    QPainter &p;

    void operator()(const kestren::RectangleShape &s) const
    {
        // The shape's right and bottom lie outside it, while a QRect made from two points includes
        // both, hence the -1: left 10 and right 20 cover pixels 10 to 19.
        const QRect outer(QPoint(s.rect.left, s.rect.top), QPoint(s.rect.right - 1, s.rect.bottom - 1));
        const int w = s.pen.width;
        p.fillRect(outer, ToQColor(s.pen.color));
        // The outline is what remains of the first fill. With a pen width of 1, pixels 11 to 18 of
        // that example get the brush colour.
        p.fillRect(outer.adjusted(w, w, -w, -w), ToQColor(s.brush.color));
    }

    void operator()(const kestren::TextShape &s) const
    {
        QFont font = WindowFont(s.font.pixelHeight, s.font.bold);
        const QString text = FromAscii(s.text);
        p.setFont(font);
        const QFontMetrics fm(font);
        p.fillRect(QRect(s.x, s.y, fm.horizontalAdvance(text), fm.height()), ToQColor(s.brush.color));
        p.setPen(ToQColor(s.font.color));
        // The shape's y is the top of the text but drawText expects the baseline, so y 20 with an
        // ascent of 9 draws at 29.
        p.drawText(QPoint(s.x, s.y + fm.ascent()), text);
    }
};

} // namespace

void PaintFigure(QPainter &painter, const kestren::Figure &figure)
{
    // Shapes are painted in recorded order, so later ones cover earlier ones.
    for (const auto &shape : figure.Shapes())
        std::visit(ShapePainter{painter}, shape);
}

QLabel *NewLabel(QWidget *parent, const QString &name, QRect geometry, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Keeps Qt from reading markup into a text that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    // Width and height are compared separately: a 96 by 13 layout with a hint of 110 by 12 becomes
    // 110 by 13.
    label->resize(label->sizeHint().expandedTo(geometry.size()));
    return label;
}

QPushButton *NewButton(QWidget *parent, const QString &name, QRect geometry, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

TImage::TImage(QWidget *parent, const char *name, QRect geometry, bool centered)
    : QWidget(parent), centered_(centered)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
}

void TImage::SetPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (const auto *pixmap = std::get_if<QPixmap>(&picture_)) {
        QPoint at(0, 0);
        if (centered_) {
            // Rounded towards zero, as integer division does.
            const QSize size = pixmap->deviceIndependentSize().toSize();
            // A 24-pixel picture in a 31-pixel control starts at 7 / 2 = 3; a 32-pixel one gives
            // -1 / 2 = 0 and loses its last column.
            at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
        }
        p.drawPixmap(at, *pixmap);
    } else if (const auto *figure = std::get_if<kestren::Figure>(&picture_)) {
        // The centred setting applies to pixmaps; a figure is drawn from the corner either way.
        PaintFigure(p, *figure);
    }
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the button outside the control cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(this);
}

TShape::TShape(QWidget *parent, const char *name, QRect geometry, QColor fill)
    : QWidget(parent), fill_(fill)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    // It covers its whole rectangle, so what lies under it is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // For a 113 by 145 shape the fill covers 111 by 143, leaving the black edge.
    p.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}

namespace {

// The buttons that exclude each other with this one, itself included.
QList<QAbstractButton *> ExclusiveSet(QRadioButton *radio)
{
    // An explicit group wins; otherwise the auto-exclusive siblings under the same parent form the
    // set. The result is empty for a button that excludes no other.
    if (radio->group())
        return radio->group()->buttons();
    QList<QAbstractButton *> set;
    if (radio->autoExclusive() && radio->parentWidget())
        for (auto *peer : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (peer->autoExclusive())
                set << peer;
    return set;
}

// Qt keeps the tab stop of a set on the button focused last; the layouts
// want it on the selected one, or on the first when none is selected.
bool IsTabStop(QWidget *w)
{
    auto *radio = qobject_cast<QRadioButton *>(w);
    if (!radio || radio->focusPolicy() == Qt::NoFocus)
        return w->focusPolicy() & Qt::TabFocus;
    const auto set = ExclusiveSet(radio);
    for (QAbstractButton *b : set)
        if (b->isChecked())
            return b == radio;
    // Reached when nothing is selected: the first button stands for the set, and a button without
    // a set stands for itself.
    return set.isEmpty() || set.front() == radio;
}

} // namespace

bool FocusNextInTabOrder(QWidget *window, bool next)
{
    // With no focused widget the search starts at the window itself.
    QWidget *start = window->focusWidget() ? window->focusWidget() : window;
    QWidget *w = start;
    // The focus chain is a ring, so the walk ends after one round. The start is tested last, so a
    // lone stop keeps the focus and the result is still true. With Opposite selected, Tab from
    // Button1 passes over Projected and lands on Opposite.
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() && IsTabStop(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != start);
    return false;
}

void ThreadPause::Pause(int ms)
{
    // Blocks the calling thread, so no events are handled meanwhile. The time must not be
    // negative, as the cast would turn it into a huge wait.
    QThread::msleep(static_cast<unsigned long>(ms));
}

void EventLoopMessages::HandlePendingMessages()
{
    // Includes mouse and keyboard input, so click handlers can run inside this call before it
    // returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TForm::TForm(const char *name, QSize clientSize, QPoint position)
{
    setObjectName(QString::fromLatin1(name));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(objectName());
    setFont(WindowFont());
    resize(clientSize);
    move(position);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Returns before QDialog sees the key, since its default is to reject and so close the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
