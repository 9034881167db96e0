/*
 * Declares a window that is at once the user's controls and the drawing surface of the core, which
 * knows it as kestren::Display. The window owns the reading and the caster, both of which refer
 * back to objects that must already exist, so the construction order matters. Handlers and
 * controls are public and can be reached from outside the class.
 */
#pragma once

#include "cast.h"
#include "platform.h"
#include "reading.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <set>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The main window: two figures, the two casts, the five related modes and
// the menu. It is also the display the reading and the casts draw through.
class TMainForm : public QMainWindow, public kestren::Display {
    Q_OBJECT
public:
    TMainForm(kestren::RandomSource &random, kestren::Pauser &pauser, kestren::MessageStep &messages);
    ~TMainForm() override;

    // Dereferences reading_, which is filled at the end of the constructor, so it is valid on any
    // finished window.
    kestren::Reading &reading() { return *reading_; }

    // Display
    void ShowFigure(kestren::Image image, const kestren::Figure &figure) override;
    void CopyPicture(kestren::Image target, kestren::Image source) override;
    void ClearImage(kestren::Image image) override;
    void RepaintImage(kestren::Image image) override;
    void RepaintWindow() override;
    void SetTag(kestren::Image image, int tag) override;
    int Tag(kestren::Image image) const override;
    void SetHint(kestren::Image image, std::string_view text) override;

    // The control pointers are unset until CreateControls runs. Qt's parent-child ownership
    // deletes the controls, so they must not be deleted by hand.
    QFrame *Bevel2, *Bevel1;
    TShape *Shape1, *Shape2;
    TImage *Image1, *Coin3, *Coin2, *Coin1, *YangCoin, *YingCoin, *BlankImage;
    QLabel *Label1, *Label2, *Label3;
    TImage *Yarrow, *GuaImage1, *GuaImage2;
    QPushButton *Button1;
    QRadioButton *Projected, *Opposite, *Nuclear, *Reverse;
    QPushButton *Button2;
    QRadioButton *TrigramInversion;

    QAction *Quit, *Query1, *Query2, *HelpTopics, *About;

    void FormCreate();
    void FormActivate();
    void QuitClick();
    void Query1Click();
    void Query2Click();
    void HelpTopicsClick();
    void AboutClick();
    void GuaImageClick(TImage *sender);
    void Button1Click();
    void Button2Click();
    void ProjectedClick();
    void OppositeClick();
    void NuclearClick();
    void ReverseClick();
    void TrigramInversionClick();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Replaces Qt's own Tab handling, so a set of radio buttons counts as one stop.
    bool focusNextPrevChild(bool next) override { return FocusNextInTabOrder(this, next); }

private:
    void CreateControls();
    void CreateMenu();
    TImage *ImageOf(kestren::Image image) const;
    void Mark(TImage *image);

    kestren::RandomSource &random_;
    kestren::Pauser &pauser_;
    kestren::MessageStep &messages_;
    // Declared before caster_, so it is destroyed after it; the caster was built with a reference
    // to this object.
    std::unique_ptr<kestren::Reading> reading_;
    std::unique_ptr<kestren::Caster> caster_;
    // Non-owning, indexed by the value of kestren::Image.
    std::array<TImage *, 9> images_{};
    // Pictures changed since the last repaint; RepaintImage and RepaintWindow empty it.
    std::set<TImage *> marked_;
};

extern TMainForm *MainForm;
