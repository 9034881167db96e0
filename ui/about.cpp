#include "about.h"

#include "pictures.h"
#include "platform.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About"));
    setFont(WindowFont());
    setModal(true);
    setFixedSize(270, 162);

    // A raised inner bevel inside a lowered outer one.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 249, 105);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *inner = new QFrame(Panel1);
    inner->setGeometry(1, 1, 247, 103);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    // Drawn at its own size from the corner: its right 6 columns and bottom row are cut.
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 89);
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgramIcon->setPixmap(Pictures::AboutPicture());

    ProductName = NewLabel(Panel1, QStringLiteral("ProductName"), {88, 16, 0, 0}, QStringLiteral("The KESTREN"));
    Version = NewLabel(Panel1, QStringLiteral("Version"), {88, 32, 0, 0}, QStringLiteral("Version 2.0"));
    Comments = new QLabel(QStringLiteral("Write to kestren at example.org"), Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setTextFormat(Qt::PlainText);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setGeometry(88, 64, 81, 26);

    OKButton = NewButton(this, QStringLiteral("OKButton"), {111, 124, 75, 25}, QStringLiteral("OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button, so Escape does nothing.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Centred the first time; later where it was left.
    if (!placed_) {
        placed_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
