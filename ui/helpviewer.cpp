/*
 * Finds a help file in a fixed list of folders, loads it and shows one topic at a time as HTML
 * beside a searchable topic list. Open resets the history, loads the file, fills the list and then
 * goes to the topic asked for. List clicks, links and the Back and Forward buttons all lead to
 * GoTo, which renders the topic and keeps title, buttons, history and list selection in step with
 * it. When loading fails, the document stays empty and a message line tells why.
 */
#include "helpviewer.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#ifndef KESTREN_DATADIR
#define KESTREN_DATADIR ""
#define KESTREN_DATADIR_FROM_BIN ""
#endif

namespace {

QString ToQ(const std::string &s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The text is escaped so that markup characters in the help file show as text. The link number is
// filled in first and the text last, so a "%1" or "%2" inside the text is not taken for a
// placeholder.
QString SpansHtml(const std::vector<help::Span> &spans)
{
    QString html;
    for (const auto &span : spans) {
        const QString text = ToQ(span.text).toHtmlEscaped();
        if (span.link)
            html += QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(span.link).arg(text);
        else
            html += text;
    }
    return html;
}

QString TopicHtml(const help::Topic &topic)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(ToQ(topic.title).toHtmlEscaped());
    bool inList = false;
    for (const auto &block : topic.blocks) {
        const bool item = block.kind == help::Block::Kind::Item;
        // List tags are written only where items begin or end. For two items and a paragraph, <ul>
        // goes before the first item, nothing before the second, and </ul> before the paragraph.
        if (item != inList) {
            html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
            inList = item;
        }
        switch (block.kind) {
        case help::Block::Kind::Heading:
            html += QStringLiteral("<h3>%1</h3>").arg(SpansHtml(block.spans));
            break;
        case help::Block::Kind::Item:
            html += QStringLiteral("<li>%1</li>").arg(SpansHtml(block.spans));
            break;
        case help::Block::Kind::Paragraph:
            html += QStringLiteral("<p>%1</p>").arg(SpansHtml(block.spans));
            break;
        }
    }
    // A topic that ends in an item has no later block to close its list.
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

// Builds the text that the search looks through. The spaces keep the title and neighbouring blocks
// from running together, but they also part a word that is only half inside a link.
QString PlainText(const help::Topic &topic)
{
    QString text = ToQ(topic.title);
    for (const auto &block : topic.blocks)
        for (const auto &span : block.spans)
            text += QLatin1Char(' ') + ToQ(span.text);
    return text;
}

// A browser that fetches nothing: no images, no style sheets, no files.
class ClosedBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

QStringList HelpSearchFolders()
{
    const QString bin = QCoreApplication::applicationDirPath();
    QStringList folders{bin};
    // The relative folder is resolved against the program's own folder, not the working one: with
    // /opt/k/bin and ../share, cleanPath gives /opt/k/share.
    const QString relative = QStringLiteral(KESTREN_DATADIR_FROM_BIN);
    if (!relative.isEmpty())
        folders << QDir::cleanPath(QDir(bin).filePath(relative));
    const QString data = QStringLiteral(KESTREN_DATADIR);
    if (!data.isEmpty() && !folders.contains(data))
        folders << data;
    return folders;
}

THelpViewer::THelpViewer(QStringList searchFolders) : folders_(std::move(searchFolders))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Kestren Help"));
    setFont(WindowFont(13));
    resize(720, 520);

    Back = new QPushButton(QStringLiteral("< &Back"));
    Forward = new QPushButton(QStringLiteral("&Forward >"));
    Search = new QLineEdit;
    Search->setPlaceholderText(QStringLiteral("Search the topics"));
    Contents = new QListWidget;
    Page = new ClosedBrowser;
    // With links not opened by the browser, a click only emits anchorClicked, and FollowLink
    // decides what happens. Otherwise the browser would try to load "topic:12" as a document
    // itself.
    Page->setOpenLinks(false);
    Page->setOpenExternalLinks(false);
    status_ = new QLabel;
    status_->setWordWrap(true);
    // Messages contain file names, which must not be read as rich text.
    status_->setTextFormat(Qt::PlainText);
    status_->hide();
    Back->setObjectName(QStringLiteral("Back"));
    Forward->setObjectName(QStringLiteral("Forward"));
    Search->setObjectName(QStringLiteral("Search"));
    Contents->setObjectName(QStringLiteral("Contents"));
    Page->setObjectName(QStringLiteral("Page"));
    Search->setAccessibleName(QStringLiteral("Search"));
    Contents->setAccessibleName(QStringLiteral("Topics"));
    Page->setAccessibleName(QStringLiteral("Topic"));

    auto *bar = new QHBoxLayout;
    bar->addWidget(Back);
    bar->addWidget(Forward);
    bar->addWidget(Search, 1);
    auto *split = new QSplitter;
    split->addWidget(Contents);
    split->addWidget(Page);
    split->setSizes({220, 500});
    // The widgets above were made without a parent. Setting the layout on this window makes them
    // its children, so they are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(status_);
    layout->addWidget(split, 1);

    connect(Back, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(Forward, &QPushButton::clicked, this, [this] { Step(+1); });
    connect(Search, &QLineEdit::textChanged, this, &THelpViewer::FillContents);
    connect(Contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { GoTo(item->data(Qt::UserRole).toInt()); });
    connect(Contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { GoTo(item->data(Qt::UserRole).toInt()); });
    connect(Page, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
    Back->setEnabled(false);
    Forward->setEnabled(false);
}

QString THelpViewer::Locate(const QString &fileName) const
{
    // Only the bare name counts: a directory in it never leads elsewhere.
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty())
        return {};
    for (const QString &folder : folders_) {
        // The first folder that holds a file of this name wins; a directory with the same name is
        // passed over.
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void THelpViewer::ShowMessage(const QString &message)
{
    status_->setText(message);
    status_->setVisible(!message.isEmpty());
}

QString THelpViewer::Message() const
{
    // isVisible() also needs the window itself to be shown, so a closed viewer reports an empty
    // message.
    return status_->isVisible() ? status_->text() : QString();
}

QString THelpViewer::ShownText() const
{
    return Page->toPlainText();
}

void THelpViewer::LoadFile(const QString &path)
{
    // The old document is dropped before anything can fail, so each early return leaves an empty
    // document and loaded_ false, with the reason in the message line.
    loaded_ = false;
    document_ = {};
    path_ = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(QStringLiteral("The help file \"%1\" cannot be opened: %2.").arg(path, file.errorString()));
        return;
    }
    if (static_cast<std::size_t>(file.size()) > help::kMaxFileSize) {
        ShowMessage(QStringLiteral("The help file \"%1\" is too large (%2 MB) to be a help file.")
                        .arg(path)
                        .arg(file.size() / (1024 * 1024)));
        return;
    }
    // Reading one byte past the limit lets Parse still refuse a file that grew after the size
    // check, without reading all of it.
    const QByteArray bytes = file.read(static_cast<qint64>(help::kMaxFileSize) + 1);
    const help::ParseResult parsed = help::Parse(std::string_view(bytes.constData(), bytes.size()));
    if (!parsed.ok) {
        ShowMessage(QStringLiteral("The help file \"%1\" cannot be read: %2.").arg(path, ToQ(parsed.error)));
        return;
    }
    document_ = parsed.document;
    loaded_ = true;
}

void THelpViewer::Open(const QString &fileName, int context)
{
    const QString path = Locate(fileName);
    // The history belongs to one call. It must be emptied before GoTo, which records the opening
    // topic as entry 0.
    history_.clear();
    position_ = -1;
    if (path.isEmpty()) {
        loaded_ = false;
        document_ = {};
        ShowMessage(QStringLiteral("The help file \"%1\" was not found in %2.")
                        .arg(QFileInfo(fileName).fileName(), folders_.join(QStringLiteral(" or "))));
    } else {
        LoadFile(path);
    }
    // The list is filled before GoTo so that the topic's row exists when GoTo selects it. Passing
    // the current search text keeps the list filtered as the user left it.
    FillContents(Search->text());
    if (loaded_)
        GoTo(context);
    else {
        current_ = 0;
        Page->clear();
        setWindowTitle(QStringLiteral("Kestren Help"));
        Back->setEnabled(false);
        Forward->setEnabled(false);
    }
    show();
    raise();
    activateWindow();
}

void LazyHelpViewer::Open(const QString &fileName, int context)
{
    // The window is made once and then reused. As a widget it needs a running QApplication, which
    // holds by the time help is asked for.
    if (!viewer_)
        viewer_ = std::make_unique<THelpViewer>(HelpSearchFolders());
    viewer_->Open(fileName, context);
}

void THelpViewer::GoTo(int topic, bool record)
{
    // An unknown topic, or no loaded file, changes only the message; the page, current_ and the
    // history stay as they are.
    const help::Topic *t = loaded_ ? document_.Find(topic) : nullptr;
    if (!t) {
        ShowMessage(QStringLiteral("The help file \"%1\" has no topic %2.").arg(path_).arg(topic));
        return;
    }
    ShowMessage({});
    current_ = topic;
    Page->setHtml(TopicHtml(*t));
    setWindowTitle(QStringLiteral("Kestren Help - %1").arg(ToQ(t->title)));
    if (record) {
        // Going to a new topic drops the entries ahead of the current one. With history 3, 7, 9
        // and position 1, going to 4 cuts it to 3, 7, appends 4 and sets position 2, so Forward is
        // disabled.
        history_.resize(static_cast<std::size_t>(position_ + 1));
        history_.push_back(topic);
        position_ = static_cast<int>(history_.size()) - 1;
    }
    Back->setEnabled(position_ > 0);
    Forward->setEnabled(position_ + 1 < static_cast<int>(history_.size()));
    // Selecting a row by code emits neither itemClicked nor itemActivated, so this does not call
    // GoTo again. If the search has filtered the topic out, no row matches and the selection is
    // left alone.
    for (int i = 0; i < Contents->count(); ++i)
        if (Contents->item(i)->data(Qt::UserRole).toInt() == topic)
            Contents->setCurrentRow(i);
}

void THelpViewer::Step(int direction)
{
    const int next = position_ + direction;
    if (next < 0 || next >= static_cast<int>(history_.size()))
        return;
    // The position moves first because GoTo sets the two buttons from it. Passing false keeps the
    // history whole, so the user can step back the other way.
    position_ = next;
    GoTo(history_[static_cast<std::size_t>(next)], false);
}

void THelpViewer::FollowLink(const QUrl &url)
{
    bool ok = false;
    // For "topic:12" the scheme is "topic" and the path "12". Any other scheme, or a path that is
    // not a number, leaves ok false and the click does nothing.
    const int topic = url.scheme() == QLatin1String("topic") ? url.path().toInt(&ok) : 0;
    if (ok)
        GoTo(topic);
}

void THelpViewer::FillContents(const QString &filter)
{
    Contents->clear();
    // Each word must occur somewhere in the topic, in any order and regardless of case. With no
    // words nothing is tested, so every topic is listed, in file order.
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const auto &topic : document_.topics) {
        const QString text = PlainText(topic);
        bool match = true;
        for (const QString &w : words)
            match = match && text.contains(w, Qt::CaseInsensitive);
        if (!match)
            continue;
        // Passing Contents adds the item to the list, which then owns it.
        auto *item = new QListWidgetItem(ToQ(topic.title), Contents);
        item->setData(Qt::UserRole, topic.number);
        // clear() dropped the selection, so the topic on show is selected again if it still
        // matches.
        if (topic.number == current_)
            Contents->setCurrentItem(item);
    }
}
