/*
 * Builds the main window at fixed pixel positions and lets the reading and the caster draw through
 * it. The two push buttons start a cast, the caster works on the reading, and the results come
 * back through the Display methods, which address pictures by Image value instead of by pointer.
 * The radio buttons ask the reading for a related figure, taken from a stored code or worked out
 * from the main one. Controls must exist before FormCreate hands this window to the reading, and a
 * changed picture is painted at once when RepaintImage or RepaintWindow asks for it.
 */
#include "main.h"

#include "Comments.h"
#include "Query.h"
#include "Query2.h"
#include "about.h"
#include "help.h"
#include "pictures.h"
#include "related.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using kestren::Image;

// Set by CreateForms and put back to null by DestroyForms.
TMainForm *MainForm = nullptr;

namespace {

// "Reading from The Book of Changes " and four Chinese characters in GBK.
constexpr std::string_view kCaption = "Reading from The Book of Changes \xD6\xDC\xD2\xD7\xB2\xB7\xF3\xDF";

// Size of the area below the menu bar; the constructor adds the bar's height to it.
constexpr int kClientWidth = 440;
constexpr int kClientHeight = 303;

QFrame *Bevel(QWidget *parent, const char *name, QRect geometry)
{
    auto *bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

QPushButton *CastButton(QWidget *parent, const char *name, QRect geometry, const char *text, const char *hint)
{
    auto *button = NewButton(parent, QString::fromLatin1(name), geometry, QString::fromLatin1(text));
    button->setToolTip(QString::fromLatin1(hint));
    button->setDefault(true);
    button->setAutoDefault(true); // Enter presses the focused button
    return button;
}

QRadioButton *Radio(QWidget *parent, const char *name, QRect geometry, const char *text)
{
    auto *radio = new QRadioButton(QString::fromLatin1(text), parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(geometry);
    return radio;
}

} // namespace

// The three references are kept, not copied, so their objects must outlive the window.
TMainForm::TMainForm(kestren::RandomSource &random, kestren::Pauser &pauser, kestren::MessageStep &messages)
    : random_(random), pauser_(pauser), messages_(messages)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(FromGbk(kCaption));
    // Set before the controls are made: they inherit this font, and NewLabel measures its text
    // with it.
    setFont(WindowFont());
    CreateControls();
    CreateMenu();
    // Needs the filled menu, as the bar's size hint depends on its entries.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    TApplicationHelp::SetContext(this, 1);
    // Comes after CreateControls, so images_ is filled before the reading can draw on this
    // display.
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    // Bottom of the drawing order first: later siblings paint over earlier ones.
    Bevel2 = Bevel(client, "Bevel2", {200, 40, 113, 145});
    // The shapes take exactly the bevels' rectangles and, made later, cover them.
    Bevel1 = Bevel(client, "Bevel1", {32, 40, 113, 145});
    Shape1 = new TShape(client, "Shape1", {32, 40, 113, 145}, QColor(0, 128, 0));
    Shape2 = new TShape(client, "Shape2", {200, 40, 113, 145}, Qt::white);
    Image1 = new TImage(client, "Image1", {158, 64, 41, 49}, true);
    Image1->SetPicture(Pictures::Emblem());
    Coin3 = new TImage(client, "Coin3", {360, 256, 31, 33}, true);
    Coin2 = new TImage(client, "Coin2", {304, 248, 31, 33}, true);
    Coin1 = new TImage(client, "Coin1", {336, 208, 31, 33}, true);
    // A hidden control keeps its picture and stays reachable through images_, so CopyPicture can
    // still use it as a source.
    YangCoin = new TImage(client, "YangCoin", {16, 216, 31, 33}, true);
    YangCoin->SetPicture(Pictures::YangFace());
    YangCoin->hide();
    YingCoin = new TImage(client, "YingCoin", {40, 256, 31, 33}, true);
    YingCoin->SetPicture(Pictures::YinFace());
    YingCoin->hide();
    // Never given a picture here, so it paints nothing, and copying from it empties the target.
    BlankImage = new TImage(client, "BlankImage", {59, 208, 31, 33}, true);
    Label1 = NewLabel(client, QStringLiteral("Label1"), {40, 16, 96, 13}, QStringLiteral("The Main Hexagram"));
    Label2 = NewLabel(client, QStringLiteral("Label2"), {205, 16, 88, 13}, QStringLiteral("Related Hexagram"));
    Label3 = NewLabel(client, QStringLiteral("Label3"), {168, 245, 9, 13}, QStringLiteral("or"));
    Yarrow = new TImage(client, "Yarrow", {0, 264, 31, 33}, true);
    Yarrow->SetPicture(Pictures::YarrowStalks());
    Yarrow->hide();
    // Made after the shapes so that the hexagrams paint over them. A figure's own coordinates
    // count from this control's top-left corner.
    GuaImage1 = new TImage(client, "GuaImage1", {40, 40, 105, 161}, false);
    GuaImage2 = new TImage(client, "GuaImage2", {208, 40, 105, 161}, false);
    for (TImage *gua : {GuaImage1, GuaImage2}) {
        gua->setCursor(Qt::WhatsThisCursor);
        connect(gua, &TImage::clicked, this, &TMainForm::GuaImageClick);
    }
    Button1 = CastButton(client, "Button1", {138, 260, 135, 25}, "Cast The 3 Coins Here", "shu 7,8,9,6 with 3:3:1:1");
    Projected = Radio(client, "Projected", {328, 55, 105, 17}, "Projected");
    Opposite = Radio(client, "Opposite", {328, 118, 105, 17}, "Complementary");
    Nuclear = Radio(client, "Nuclear", {328, 87, 105, 17}, "Nuclear");
    Reverse = Radio(client, "Reverse", {328, 150, 105, 17}, "Reverse");
    Button2 = CastButton(client, "Button2", {107, 219, 134, 25}, "Divide The Yarrow Stalks", "shu 7,8,9,6 with 5:7:3:1");
    TrigramInversion = Radio(client, "TrigramInversion", {327, 178, 106, 17}, "Trigram Inversion");

    // ImageOf uses the numeric value of an Image as the index here, so this order must match that
    // enumeration: value 0 is GuaImage1, value 2 is Coin1. It differs from the order of creation
    // above.
    images_ = {GuaImage1, GuaImage2, Coin1, Coin2, Coin3, YangCoin, YingCoin, Yarrow, BlankImage};

    connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMainForm::Button2Click);

    auto *group = new QButtonGroup(this);
    const std::pair<QRadioButton *, void (TMainForm::*)()> modes[] = {
        {Projected, &TMainForm::ProjectedClick}, {Opposite, &TMainForm::OppositeClick},
        {Nuclear, &TMainForm::NuclearClick},     {Reverse, &TMainForm::ReverseClick},
        {TrigramInversion, &TMainForm::TrigramInversionClick}};
    // Must stay ahead of the connects below: reading_ is still null at this point, and
    // ProjectedClick would go through it.
    Projected->setChecked(true); // from the layout: no handler runs
    for (const auto &[radio, handler] : modes) {
        group->addButton(radio);
        // Routes the button's key presses through eventFilter, which handles Enter.
        radio->installEventFilter(this);
        // Only a change of selection runs the handler, from a click or from code.
        connect(radio, &QRadioButton::toggled, this, [this, handler = handler](bool on) {
            // Switching modes emits toggled twice, false from the button left and true from the
            // one chosen. Acting on true alone runs one handler for each switch.
            if (on)
                (this->*handler)();
        });
    }

    // Without these calls the focus chain follows creation order, with Button1 first and Button2
    // between Reverse and TrigramInversion.
    setTabOrder(Button2, Button1);
    setTabOrder(Button1, Projected);
    setTabOrder(Projected, Opposite);
    setTabOrder(Opposite, Nuclear);
    setTabOrder(Nuclear, Reverse);
    setTabOrder(Reverse, TrigramInversion);
    Button2->setFocus();
}

void TMainForm::CreateMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Quit and the two queries are actions placed straight on the bar, so a click runs them
    // without opening a menu.
    Quit = bar->addAction(QStringLiteral("&Quit"), this, &TMainForm::QuitClick);
    Query1 = bar->addAction(QStringLiteral("Query&1"), this, &TMainForm::Query1Click);
    Query2 = bar->addAction(QStringLiteral("Query&2"), this, &TMainForm::Query2Click);
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    // The F1 is part of the text; no shortcut is set on this action.
    HelpTopics = help->addAction(QStringLiteral("Help Topics     F1"), this, &TMainForm::HelpTopicsClick);
    About = help->addAction(QStringLiteral("&About"), this, &TMainForm::AboutClick);
    Quit->setObjectName(QStringLiteral("Quit"));
    Query1->setObjectName(QStringLiteral("Query1"));
    Query2->setObjectName(QStringLiteral("Query2"));
    HelpTopics->setObjectName(QStringLiteral("HelpTopics"));
    About->setObjectName(QStringLiteral("About"));
}

// The caster holds on to the reading, so the reading is made first.
void TMainForm::FormCreate()
{
    reading_ = std::make_unique<kestren::Reading>(*this);
    caster_ = std::make_unique<kestren::Caster>(*reading_, random_, pauser_, messages_);
}

void TMainForm::FormActivate()
{
    ApplicationHelp->HelpFile = QStringLiteral("KESTREN.HLP");
}

// Runs FormActivate on every activation, so the help file name is set again whenever the window
// comes back to the front.
bool TMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // The main window ends the program, whatever else is open.
    QMainWindow::closeEvent(event);
    // The base class decides first whether the close goes ahead. An accepted one ends the event
    // loop in RunKestren, which then destroys the windows.
    if (event->isAccepted())
        QCoreApplication::quit();
}

// Returning true swallows the key, so the radio button never sees it; everything else takes the
// base class's path.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *radio = qobject_cast<QRadioButton *>(watched);
    if (!radio)
        return QMainWindow::eventFilter(watched, event);
    // Enter on a radio button presses the coin button.
    if (event->type() == QEvent::KeyPress) {
        // Key_Return is the main key and Key_Enter the one on the keypad; both count.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Goes through Button1Click, so Projected is selected before the coins are cast, just
            // as with the mouse.
            Button1->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::QuitClick()
{
    close();
}

namespace {

// For a window already open show changes nothing, and the other two calls bring it forward and
// give it the focus.
void ShowModeless(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void TMainForm::Query1Click()
{
    ShowModeless(QueryForm);
}

void TMainForm::Query2Click()
{
    ShowModeless(QueryForm2);
}

void TMainForm::HelpTopicsClick()
{
    ApplicationHelp->HelpContext(1);
}

void TMainForm::AboutClick()
{
    // Modal: the call returns when the box is closed.
    AboutBox->exec();
}

// A picture's Tag holds a hexagram code, and KingWenOrder turns it into the number the comments go
// by. That number is stored first because ShowForTag gets no argument.
void TMainForm::GuaImageClick(TImage *sender)
{
    CommentForm->Details->Tag = kestren::KingWenOrder[sender->Tag];
    CommentForm->ShowForTag();
}

void TMainForm::Button1Click()
{
    // If another mode was selected, this runs ProjectedClick at once, still with the previous
    // reading, and then the cast begins. If Projected was already selected, nothing is emitted.
    Projected->setChecked(true);
    caster_->CastByCoins();
}

void TMainForm::Button2Click()
{
    Projected->setChecked(true);
    caster_->CastByYarrow();
}

void TMainForm::ProjectedClick()
{
    // The projected code is stored in the reading; the other four modes compute theirs from the
    // main hexagram.
    reading_->ShowRelated(reading_->ProjectedCode);
}

void TMainForm::OppositeClick()
{
    reading_->ShowRelated(kestren::OppositeCode(reading_->MainCode));
}

void TMainForm::NuclearClick()
{
    // The main picture's Tag serves as the code of the main hexagram, so it must have been set
    // through SetTag to match the figure shown.
    reading_->ShowRelated(kestren::NuclearCode(GuaImage1->Tag));
}

void TMainForm::ReverseClick()
{
    reading_->ShowRelated(kestren::ReverseCode(GuaImage1->Tag));
}

void TMainForm::TrigramInversionClick()
{
    reading_->ShowRelated(kestren::TrigramInversionCode(GuaImage1->Tag));
}

// Display

TImage *TMainForm::ImageOf(Image image) const
{
    // The index is not checked: the value must be below 9, the size of images_.
    return images_[static_cast<std::size_t>(image)];
}

void TMainForm::Mark(TImage *image)
{
    // A set, so a picture changed several times before the next repaint is still painted once.
    marked_.insert(image);
}

void TMainForm::ShowFigure(Image image, const kestren::Figure &figure)
{
    ImageOf(image)->SetPicture(figure);
    Mark(ImageOf(image));
}

void TMainForm::CopyPicture(Image target, Image source)
{
    // SetPicture takes its argument by value, so the target gets its own copy and later changes to
    // the source don't reach it. Tag and hint are not copied.
    ImageOf(target)->SetPicture(ImageOf(source)->picture());
    Mark(ImageOf(target));
}

void TMainForm::ClearImage(Image image)
{
    // An empty picture paints nothing, so what lies beneath shows through; Tag and hint stay as
    // they were.
    ImageOf(image)->SetPicture(std::monostate{});
    Mark(ImageOf(image));
}

// SetPicture merely schedules painting, which would wait for the event loop. repaint() draws
// immediately, so the change shows even if a blocking pause follows. With three coins marked and a
// figure requested, four controls are painted and the list is emptied.
void TMainForm::RepaintImage(Image image)
{
    // What else waits to be painted goes with it, as the coins do with a line.
    marked_.insert(ImageOf(image));
    for (TImage *marked : marked_)
        marked->repaint();
    marked_.clear();
}

void TMainForm::RepaintWindow()
{
    // Repainting the window includes its child controls, so the single marks are no longer needed.
    marked_.clear();
    repaint();
}

void TMainForm::SetTag(Image image, int tag)
{
    TImage *target = ImageOf(image);
    target->Tag = tag;
    // For the two hexagrams the tag must be a valid index into KingWenOrder; its entry there in
    // turn selects the short name. Other pictures take any number, as it is just stored.
    if (target == GuaImage1 || target == GuaImage2) {
        const int n = kestren::KingWenOrder[tag];
        target->setAccessibleName(QStringLiteral("%1 hexagram: %2 %3")
                                      .arg(target == GuaImage1 ? QStringLiteral("Main") : QStringLiteral("Related"))
                                      .arg(n)
                                      .arg(FromAscii(kestren::ShortNames[n])));
    }
}

int TMainForm::Tag(Image image) const
{
    return ImageOf(image)->Tag;
}

void TMainForm::SetHint(Image image, std::string_view text)
{
    // Decoded once and used twice, as the tooltip and as the description for assistive tools.
    const QString hint = FromGbk(text);
    ImageOf(image)->setToolTip(hint);
    ImageOf(image)->setAccessibleDescription(hint);
}
