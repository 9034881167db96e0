/*
 * Builds and runs the window that shows the two paragraphs on one hexagram. Details->Tag selects
 * the hexagram, so a caller sets it before calling ShowForTag. Showing the window fills the title
 * and memo from that Tag, and activating it stores the matching help context, which the More
 * Comments menu item later reads back to open the help topic.
 */
#include "Comments.h"

#include "catalogue.h"
#include "help.h"
#include "startup.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TCommentForm *CommentForm = nullptr;

namespace {

// Windows outer size 278 x 364 less the sizeable frame, caption and menu bar.
constexpr QSize kClientSize(270, 318);
constexpr QPoint kPosition(332, 136);

constexpr char kCredit[] = "Commentary written for Kestren by its own small team of developers.";

} // namespace

TCommentForm::TCommentForm() : TForm("CommentForm", kClientSize, kPosition)
{
    setWindowTitle(QStringLiteral("Comments"));

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Note1 = MainMenu1->addAction(QStringLiteral("&Note"), this, &TCommentForm::Note1Click);
    Note1->setObjectName(QStringLiteral("Note1"));
    Detail = MainMenu1->addAction(QStringLiteral("&More Comments"), this, &TCommentForm::DetailClick);
    Detail->setObjectName(QStringLiteral("Detail"));

    // The memo and button have fixed positions inside this widget, so the height of the menu bar
    // above it does not shift them.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(kClientSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(client);

    Details = new TMemo(client);
    Details->setObjectName(QStringLiteral("Details"));
    Details->setGeometry(24, 24, 217, 225);
    Details->setReadOnly(true);
    Details->setAccessibleName(QStringLiteral("Comments"));
    Details->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Details->setFont(WindowFont(13));
    QPalette palette = Details->palette();
    palette.setColor(QPalette::Text, Qt::black);
    Details->setPalette(palette);

    OK = NewButton(client, QStringLiteral("OK"), {101, 272, 75, 25}, QStringLiteral("OK"));
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TCommentForm::OKClick);
    setTabOrder(Details, OK);

    // The menu bar takes its height from the window, so that height is added on top: a bar of 22
    // would make the window 318 + 22 = 340 high.
    resize(kClientSize.width(), kClientSize.height() + MainMenu1->sizeHint().height());
}

int TCommentForm::HelpContext() const
{
    return TApplicationHelp::ContextOf(this);
}

void TCommentForm::ShowForTag()
{
    // show() on a visible window raises no show event, so the text has to be refilled here. A
    // hidden window gets it through showEvent instead.
    if (isVisible())
        FormShow();
    show();
    raise();
    activateWindow();
}

void TCommentForm::showEvent(QShowEvent *event)
{
    FormShow();
    TForm::showEvent(event);
}

bool TCommentForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return TForm::event(event);
}

void TCommentForm::FormShow()
{
    const int n = Details->Tag;
    // The limits guard the lookup in ShortNames. With the initial Tag of 0 the window keeps its
    // title and an empty memo.
    if (n < 1 || n > 64)
        return; // never asked to show without a hexagram
    setWindowTitle(FromAscii(kestren::ShortNames[n]));
    Details->clear();
    Details->appendPlainText(FromGbk(kestren::Text(kestren::FirstParagraphId(n))));
    // Leaves a blank line between the two paragraphs.
    Details->appendPlainText(QString());
    Details->appendPlainText(FromGbk(kestren::Text(kestren::SecondParagraphId(n))));
    Details->moveCursor(QTextCursor::Start);
}

void TCommentForm::FormActivate()
{
    // Hexagram 12, for example, gets context 10012.
    TApplicationHelp::SetContext(this, 10000 + Details->Tag);
}

void TCommentForm::DetailClick()
{
    ApplicationHelp->HelpContext(HelpContext());
}

void TCommentForm::Note1Click()
{
    // The box lives on the stack; exec() blocks until it is closed, so it is gone before its
    // parent could delete it.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), QString::fromLatin1(kCredit), QMessageBox::Ok, this);
    box.exec();
}

void TCommentForm::OKClick()
{
    close();
}
