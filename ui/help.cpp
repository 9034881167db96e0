/*
 * Opens the help file at a numeric topic, on a direct call or when the event filter sees F1
 * without modifiers. Context numbers are kept in a dynamic property of the widgets, where an unset
 * one reads as 0, meaning no help.
 */
#include "help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TApplicationHelp *ApplicationHelp = nullptr;

namespace {
constexpr char kContextProperty[] = "HelpContext";
}

void TApplicationHelp::HelpContext(int context)
{
    if (!HelpFile.isEmpty() && context != 0)
        call_.Open(HelpFile, context);
}

int TApplicationHelp::ContextOf(const QWidget *widget)
{
    return widget->property(kContextProperty).toInt();
}

void TApplicationHelp::SetContext(QWidget *widget, int context)
{
    widget->setProperty(kContextProperty, context);
}

bool TApplicationHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    QWidget *from = QApplication::focusWidget();
    if (!from)
        from = QApplication::activeWindow();
    // Qt offers an ignored key press to the parents in turn, so only the delivery to the starting
    // widget counts.
    if (!from || watched != from)
        return QObject::eventFilter(watched, event);
    for (QWidget *w = from; w; w = w->parentWidget()) {
        if (const int context = ContextOf(w)) {
            HelpContext(context);
            return true;
        }
        // The walk ends at the window, so a dialog does not pick up its owner's context.
        if (w->isWindow())
            break;
    }
    return true; // no help context: F1 does nothing
}
