/*
 * Carries out the Services interface with Qt: message and save-question boxes, file, colour, font
 * and printer dialogs, the busy pointer, the event loop, the clocks and the screen size. Each
 * dialog is modal, run with exec() and centred on parent_ once setDialogParent has set it. The
 * "desc|pattern|" filter string goes through qt_name_filters and qt_filter to become Qt's name
 * filters. The printer is created by printer() and kept in printer_, and printerSetup configures
 * that same QPrinter, so later printing uses the chosen settings. busy_ records whether an
 * override cursor is pushed, so setBusy pushes or pops one only when the state changes.
 */
#include "ui/platform/qt_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace kalven {

namespace {

// Maps the program's icon kinds to Qt's; Exclamation becomes Qt's Warning, and None falls through
// to NoIcon.
QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Critical: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any value the switch does not name, gives a single Ok button.
QMessageBox::StandardButtons qt_buttons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Any result other than Ok, Yes or No, including an Escape or a closed box, reads as Cancel.
MessageAnswer answer_of(int button) {
    switch (button) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: return MessageAnswer::Cancel;
    }
}

// Qt takes the patterns from the last parenthesised group of the description; the
// lower-case twins let "*.BSN" also find "x.bsn" on a case-sensitive file system.
QString qt_filter(const QString& description, const QString& pattern) {
    // Example: description "Basins (*.BSN)" with pattern "*.BSN;*.TXT" gives "Basins (*.BSN *.TXT
    // *.bsn *.txt)".
    QStringList patterns = pattern.split(';', Qt::SkipEmptyParts);
    for (const QString& p : pattern.split(';', Qt::SkipEmptyParts)) {
        // A pattern that is already lower-case gets no twin, so it is not listed twice.
        if (p.toLower() != p) patterns.append(p.toLower());
    }
    QString label = description.trimmed();
    const qsizetype open = label.lastIndexOf('(');
    // A trailing "(...)" group already in the description is dropped, so the group built here is
    // the one Qt reads; a '(' at position 0 is kept.
    if (open > 0 && label.endsWith(')')) label = label.left(open).trimmed();
    return label + " (" + patterns.join(' ') + ")";
}

}  // namespace

QStringList qt_name_filters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Parts are read in pairs of description and pattern; a lone trailing part is skipped, so
    // "Rain|*.PLU|" splits into three parts and yields one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // A pair with a blank pattern gives no filter at all.
        if (parts[i + 1].trimmed().isEmpty()) continue;
        filters.append(qt_filter(parts[i], parts[i + 1].trimmed()));
    }
    return filters;
}

// The system printer: one QPainter document at a time, started on first use.
class QtServices::QtPrinter : public Printer {
public:
    // HighResolution makes the painter work at the printer's own resolution rather than the
    // screen's.
    QtPrinter() : printer_(QPrinter::HighResolution) {}
    // A document still running when the printer is destroyed is ended here.
    ~QtPrinter() override { endDoc(); }

    QString deviceName() const override { return printer_.printerName(); }
    QSizeF pageSizeCm() const override {
        // The full page in millimetres divided by 10 gives centimetres; an A4 page reads about 21
        // x 29.7.
        return printer_.pageLayout().fullRect(QPageLayout::Millimeter).size() / 10.0;
    }
    QPainter* painter() override {
        if (painter_.isActive()) return &painter_;
        // The first call begins the document; later calls reuse the active painter until endDoc,
        // and a failed begin gives nullptr.
        return painter_.begin(&printer_) ? &painter_ : nullptr;
    }
    void endDoc() override {
        if (painter_.isActive()) painter_.end();
    }
    // Handed to the print dialog by printerSetup so that the user's choices land on this QPrinter.
    QPrinter& device() { return printer_; }

private:
    QPrinter printer_;
    QPainter painter_;
};

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

MessageAnswer QtServices::message(const QString& text, const QString& title, MessageIcon icon,
                                  MessageButtons buttons) {
    // The pointer is reset before a message, so that an hourglass never hides it.
    if (busy_) setBusy(false);
    // An empty title falls back to the application name.
    const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
    QMessageBox box(qt_icon(icon), caption, text, qt_buttons(buttons), parent_);
    return answer_of(box.exec());
}

void QtServices::beep() { QApplication::beep(); }

SaveChoice QtServices::askToSave(const SaveQuestion& question) {
    // As in message, the wait pointer is popped first.
    if (busy_) setBusy(false);
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton, parent_);
    QPushButton* save = box.addButton(question.save, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(question.discard, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(question.cancel, QMessageBox::RejectRole);
    // Enter chooses Save and Escape chooses Cancel; any outcome that is neither save nor discard
    // returns Cancel.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChoice::Save;
    if (box.clickedButton() == discard) return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

std::optional<QString> QtServices::fileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent_, request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog always accepts new names; an open dialog requires an existing file only when
    // the request says so.
    dialog.setFileMode(save || !request.fileMustExist ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
    // Qt's overwrite confirmation is switched off unless the request asks for the prompt.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    const QStringList filters = qt_name_filters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1 and is clamped: 0 selects the first filter, and 9 with three
        // filters selects the third.
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    // Qt appends this suffix to a typed name that has none.
    if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // A cancelled dialog, or an accepted one with no selected file, yields nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtServices::openFile(const FileDialogRequest& request) {
    return fileDialog(request, false);
}

std::optional<QString> QtServices::saveFile(const FileDialogRequest& request) {
    return fileDialog(request, true);
}

std::optional<QColor> QtServices::chooseColour(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent_);
    // QColorDialog returns an invalid colour when the user cancels.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

std::optional<QFont> QtServices::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent_);
    if (!ok) return std::nullopt;
    return chosen;
}

bool QtServices::printerSetup(const PrinterSetupRequest& request) {
    // The cast holds because printer() only ever creates a QtPrinter.
    QtPrinter& p = static_cast<QtPrinter&>(printer());
    QPrintDialog dialog(&p.device(), parent_);
    dialog.setWindowTitle(request.title);
    // The selection, page-range and current-page options are hidden, so the dialog only picks the
    // printer and its settings.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

Printer& QtServices::printer() {
    // Created on first request and kept afterwards, so a document can span several calls.
    if (!printer_) printer_ = std::make_unique<QtPrinter>();
    return *printer_;
}

void QtServices::setBusy(bool busy) {
    // A repeated call with the same state does nothing, so this object never pushes more than one
    // override cursor.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtServices::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtServices::waitForEvents() {
    // Blocks until at least one event arrives, then processes everything pending.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QDateTime QtServices::now() const { return QDateTime::currentDateTime(); }

std::chrono::milliseconds QtServices::steadyNow() const {
    // Milliseconds since the steady clock's epoch; only differences between readings mean
    // anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// Blocks the calling thread; no events are processed meanwhile.
void QtServices::sleepFor(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

QSize QtServices::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the size reported is 1024 x 768.
    return screen != nullptr ? screen->size() : QSize(1024, 768);
}

// std::exit runs static destructors and atexit handlers but not the destructors of objects on the
// stack.
void QtServices::exitProgram(int status) { std::exit(status); }

}  // namespace kalven
