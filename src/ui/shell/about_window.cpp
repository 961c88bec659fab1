/*
 * Builds the about window. A full-window picture is chosen as English when the catchment menu text
 * reads "Catchment" and as French otherwise. Two logos sit at the bottom, with four word-wrapped
 * labels over the picture. Every picture and label lets mouse events through, so a left-button
 * release anywhere, or any key once the window has focus, calls Click. Click unloads the window
 * and then tells the shell. The frame has no border, is fixed at 5100 by 7605 twips and is
 * centred.
 */
#include "ui/shell/about_window.h"

#include "ui/platform/app_context.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/shell.h"
#include "ui/platform/table_text.h"
#include "ui/platform/twips.h"
#include "ui/shell/centred_window.h"
#include "ui/shell/menu_texts.h"
#include "ui/shell/pictures.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace kalven {

namespace {

constexpr int kWidth = 5100;   // twips
constexpr int kHeight = 7605;  // twips

// The two paragraphs run over several records each, field 1 of every record.
constexpr TextRef kFirstParagraph{710, 1};
constexpr TextRef kFirstParagraphEnd{715, 1};
constexpr TextRef kSecondParagraph{716, 1};
constexpr TextRef kSecondParagraphEnd{720, 1};
constexpr TextRef kVersion{721, 1};
constexpr TextRef kCredits{722, 1};

QString joined_texts(const TextTable& texts, TextRef first, TextRef last) {
    std::string text;
    // Records first to last are included, all read with the field of first and joined with no
    // separator. For example, 710 to 715 joins six records.
    for (TextRef r = first; r.record <= last.record; r = r.plusRecord(1)) text += texts.TEXTE(r);
    return QString::fromStdString(text);
}

// Pictures and labels let clicks through, so that a click anywhere reaches the window.
template <class W>
W* passive(W* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

}  // namespace

AboutWindow::AboutWindow(AppContext& context)
    : ChildWindow(context, "Prima3"),
      IMAG_F(passive(new PictureBox(pictures::kAboutFr, this))),
      IMAG_E(passive(new PictureBox(pictures::kAboutEn, this))) {
    setObjectName("Prima3");
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(twips_size(kWidth, kHeight));
    // The picture language follows the loaded text table.
    const bool english = ctx.texts.TEXTE(kCatchmentMenu) == "Catchment";
    IMAG_F->setGeometry(rect());
    IMAG_E->setGeometry(rect());
    IMAG_F->setVisible(!english);
    IMAG_E->setVisible(english);
    LOGO[0] = passive(new PictureBox(pictures::kLogoDrop, this));
    LOGO[1] = passive(new PictureBox(pictures::kLogoWave, this));
    // The logos are 690 twips square, 300 twips in from either side. The right one starts at 5100
    // - 990 = 4110, so the version and credits labels, from 1080 to 4020, fit between them.
    LOGO[0]->setGeometry(twips_rect(300, 6660, 690, 690));
    LOGO[1]->setGeometry(twips_rect(kWidth - 990, 6660, 690, 690));
    createTexts();
}

// Texts: the two paragraphs, the version and the credits (twips positions on the pale panel).
void AboutWindow::createTexts() {
    const TextTable& t = ctx.texts;
    const QString texts[4] = {joined_texts(t, kFirstParagraph, kFirstParagraphEnd),
                              joined_texts(t, kSecondParagraph, kSecondParagraphEnd), table_text(t, kVersion),
                              table_text(t, kCredits)};
    const QRect places[4] = {twips_rect(240, 3420, kWidth - 480, 1560),
                             twips_rect(240, 5040, kWidth - 480, 1500),
                             twips_rect(1080, 6660, kWidth - 2160, 330),
                             twips_rect(1080, 7000, kWidth - 2160, 480)};
    const int pointSizes[4] = {9, 8, 9, 8};
    for (int i = 0; i < 4; ++i) {
        TXT[i] = passive(new QLabel(texts[i], this));
        TXT[i]->setGeometry(places[i]);
        TXT[i]->setWordWrap(true);
        // The two paragraphs are centred both ways in their boxes. The version and credits are
        // centred across and kept at the top.
        TXT[i]->setAlignment(i < 2 ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop);
        QFont font = TXT[i]->font();
        font.setPointSize(pointSizes[i]);
        // Only the version is bold.
        font.setBold(i == 2);
        TXT[i]->setFont(font);
        TXT[i]->setStyleSheet("color: #1d3557; background: transparent;");
    }
}

void AboutWindow::framed(QMdiSubWindow& frame) {
    frame.setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    // The frame gets the same fixed size, so it cannot be resized around the window.
    frame.setFixedSize(twips_size(kWidth, kHeight));
    CENTRE_FEN(frame, ctx.services);
}

void AboutWindow::showEvent(QShowEvent* event) {
    ChildWindow::showEvent(event);
    // Focus is taken on show so that keyPressEvent receives the first key.
    setFocus();
}

void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Click();
}

void AboutWindow::keyPressEvent(QKeyEvent*) { Click(); }

void AboutWindow::Click() {
    // The shell reference is taken before unload, so the call after it does not read this window's
    // members.
    Shell& shell = ctx.shell;
    unload();
    shell.aboutDismissed();
}

}  // namespace kalven
