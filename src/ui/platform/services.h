// What the windows ask of the desktop: messages, beeps, dialogs, printer, pointer, events, clock, screen.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace kalven {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Asked before a command would drop unsaved changes; the captions come from the text table.
struct SaveQuestion {
    QString text;
    QString title;
    QString save, discard, cancel;
};
enum class SaveChoice { Save, Discard, Cancel };

// A file dialog as the windows describe it. Filter is "desc|pattern|desc|pattern|".
struct FileDialogRequest {
    QString title;
    QString fileName;
    QString defaultExtension;  // without the dot
    QString filter;
    int filterIndex = 1;  // from 1
    bool overwritePrompt = false;
    bool fileMustExist = false;
};

struct PrinterSetupRequest {
    QString title;
};

// The system's printer, one page at a time, in its own device units.
class Printer {
public:
    virtual ~Printer() = default;
    virtual QString deviceName() const = 0;
    virtual QSizeF pageSizeCm() const = 0;
    // Starts a document when none is running; nullptr when printing is impossible.
    virtual QPainter* painter() = 0;
    virtual void endDoc() = 0;
};

class Services {
public:
    virtual ~Services() = default;

    virtual MessageAnswer message(const QString& text, const QString& title, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;
    virtual void beep() = 0;
    // Closing the question's box without a choice is Cancel.
    virtual SaveChoice askToSave(const SaveQuestion& question) = 0;

    // Chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    // False when the user cancelled.
    virtual bool printerSetup(const PrinterSetupRequest& request) = 0;
    virtual Printer& printer() = 0;

    // Hourglass pointer on or off.
    virtual void setBusy(bool busy) = 0;
    // Lets pending window events run (a yield inside a long handler).
    virtual void processEvents() = 0;
    // Sleeps until at least one window event arrives, then lets pending events run
    // (the start-up wait for the splash, without spinning the processor).
    virtual void waitForEvents() = 0;
    virtual QDateTime now() const = 0;
    // A clock that only moves forward, for pacing animations; its origin means nothing.
    virtual std::chrono::milliseconds steadyNow() const = 0;
    // Blocks without processing events (the rest of an animation frame).
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
    virtual QSize screenSize() const = 0;  // device-independent pixels

    // Ends the program at once with the given status (fatal start-up errors); it does
    // not return. Callers still return right after it, so a test double may record the
    // status and throw instead.
    virtual void exitProgram(int status) = 0;
};

}  // namespace kalven
