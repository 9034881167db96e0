#pragma once

#include "help.h"
#include "helpfile.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

// The program's own help viewer: one modeless window, reused for every call.
// It shows only what the help file holds; links lead only to its topics.
class THelpViewer : public QWidget, public HelpViewerCall {
    Q_OBJECT
public:
    // Folders searched for the file, in order; never the working folder.
    explicit THelpViewer(QStringList searchFolders);

    void Open(const QString &fileName, int context) override;

    // Where a help file of this name is found, or an empty string.
    QString Locate(const QString &fileName) const;

    int CurrentTopic() const { return current_; }
    QString ShownText() const;
    QString Message() const;

    QListWidget *Contents;
    QLineEdit *Search;
    QPushButton *Back, *Forward;
    QTextBrowser *Page;

    void GoTo(int topic, bool record = true);

private:
    void LoadFile(const QString &path);
    void ShowMessage(const QString &message);
    void FillContents(const QString &filter);
    void FollowLink(const QUrl &url);
    void Step(int direction);

    QStringList folders_;
    QString path_;
    help::Document document_;
    bool loaded_ = false;
    int current_ = 0;
    std::vector<int> history_;
    int position_ = -1;
    QLabel *status_;
};

// The folders the installed program looks in: its own, then its data folder.
QStringList HelpSearchFolders();

// The viewer made on the first call, so a program that is never asked for
// help does not pay for it at start-up.
class LazyHelpViewer : public HelpViewerCall {
public:
    void Open(const QString &fileName, int context) override;

private:
    std::unique_ptr<THelpViewer> viewer_;
};
