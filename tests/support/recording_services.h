// The test double of the desktop services: records messages and beeps, answers dialogs from queues.
#pragma once

#include "ui/platform/services.h"

#include <QImage>
#include <QPainter>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kalven::test {

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Thrown by exitProgram, so that a test sees "the program ended" without ending.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int s) : std::runtime_error("program ended"), status(s) {}
    int status;
};

// An A4 page at 100 dots per inch, painted into an image the test can read.
class RecordingPrinter : public Printer {
public:
    QString deviceName() const override { return "Test printer"; }
    QSizeF pageSizeCm() const override { return {21.0, 29.7}; }
    QPainter* painter() override;
    void endDoc() override;

    QImage page;         // the page being printed, or the last one ended
    int documents = 0;   // documents ended

private:
    QPainter painter_;
};

class RecordingServices : public Services {
public:
    // Records
    std::vector<RecordedMessage> messages;
    std::vector<SaveQuestion> saveQuestions;
    int beeps = 0;
    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::vector<PrinterSetupRequest> printerSetupRequests;
    std::vector<bool> busyChanges;  // every setBusy call, in order
    int processEventsCalls = 0;
    std::optional<int> exitStatus;

    // Scripted answers, taken from the front. A dialog or a question met with its queue
    // empty fails the running test, naming the dialog, and is then cancelled; a message
    // with only an Ok button needs no answer.
    std::deque<MessageAnswer> messageAnswers;
    std::deque<SaveChoice> saveChoices;
    std::deque<std::optional<QString>> openAnswers, saveAnswers;
    std::deque<std::optional<QColor>> colourAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<bool> printerSetupAnswers;

    // Runs at every processEvents/waitForEvents, before Qt's pending events
    // (a test dismisses the splash from here).
    std::function<void()> onProcessEvents;
    QDateTime fixedNow = QDateTime(QDate(2024, 3, 27), QTime(15, 25));
    // The steady clock moves only when read (by clockStepPerRead) or slept on, so that
    // paced work sees time pass without a test waiting. One frame per read by default:
    // every check of elapsed time finds a frame gone by.
    mutable std::chrono::milliseconds steadyClock{0};
    std::chrono::milliseconds clockStepPerRead{16};
    std::chrono::milliseconds slept{0};  // total of every sleepFor
    QSize screen{1280, 1024};
    RecordingPrinter printerDouble;

    MessageAnswer message(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons) override;
    void beep() override { ++beeps; }
    SaveChoice askToSave(const SaveQuestion& question) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    bool printerSetup(const PrinterSetupRequest& request) override;
    Printer& printer() override { return printerDouble; }
    void setBusy(bool busy) override { busyChanges.push_back(busy); }
    void processEvents() override;
    void waitForEvents() override { processEvents(); }
    QDateTime now() const override { return fixedNow; }
    std::chrono::milliseconds steadyNow() const override { return steadyClock += clockStepPerRead; }
    void sleepFor(std::chrono::milliseconds duration) override {
        slept += duration;
        steadyClock += duration;
    }
    QSize screenSize() const override { return screen; }
    [[noreturn]] void exitProgram(int status) override;

    // The texts of the recorded messages, in order.
    QStringList messageTexts() const;
};

}  // namespace kalven::test
