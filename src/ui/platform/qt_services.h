// The desktop services of the running program: Qt message boxes, dialogs, printer, pointer and events.
#pragma once

#include "ui/platform/services.h"

#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

namespace kalven {

// Converts "desc|pattern|desc|pattern|" into Qt's name filters ("desc (pattern)").
QStringList qt_name_filters(const QString& filter);

class QtServices : public Services {
public:
    QtServices();
    ~QtServices() override;

    // Dialogs and message boxes are centred on this window when set (the main window).
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer message(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons) override;
    void beep() override;
    SaveChoice askToSave(const SaveQuestion& question) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    bool printerSetup(const PrinterSetupRequest& request) override;
    Printer& printer() override;
    void setBusy(bool busy) override;
    void processEvents() override;
    void waitForEvents() override;
    QDateTime now() const override;
    std::chrono::milliseconds steadyNow() const override;
    void sleepFor(std::chrono::milliseconds duration) override;
    QSize screenSize() const override;
    void exitProgram(int status) override;

private:
    class QtPrinter;
    std::optional<QString> fileDialog(const FileDialogRequest& request, bool save);

    QWidget* parent_ = nullptr;
    std::unique_ptr<QtPrinter> printer_;
    bool busy_ = false;
};

}  // namespace kalven
