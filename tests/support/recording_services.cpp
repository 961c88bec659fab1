/*
 * Implements the recording doubles for the desktop services and the printer. Each dialog call is
 * first appended to a public record vector and then answered from the front of its own deque, so a
 * test fills the queues in the order the code under test will ask. When a queue is empty,
 * failUnscripted fails the current Qt Test function, or calls qFatal when no test function is
 * running, and the caller still gets an answer that reads as a cancel. Messages with only an Ok
 * button and printer setup need no script. The printer double paints into an A4-sized image and
 * counts the documents it ends, and exitProgram throws ProgramEnded instead of quitting.
 */
#include "support/recording_services.h"

#include <QCoreApplication>
#include <QTest>

namespace kalven::test {

namespace {

// Outside a Qt Test run (the screenshot tools) there is no test to fail, so the tool stops.
void failUnscripted(const QString& dialog) {
    const QByteArray message = ("unscripted " + dialog + ": the test gives it no answer").toUtf8();
    if (QTest::currentTestFunction() == nullptr) qFatal("%s", message.constData());
    // qFail only records the failure and then returns, so every caller must still hand back an
    // answer after calling this.
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

// Used by the dialogs that return an optional value. A queued nullopt scripts a cancelled dialog,
// and an empty queue also yields nullopt after failing the test, so the code under test sees a
// cancel in both cases.
template <class T>
std::optional<T> take(std::deque<std::optional<T>>& answers, const QString& dialog) {
    if (answers.empty()) {
        failUnscripted(dialog);
        return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

// While a document is being painted, this returns the same painter each time, so repeated calls
// draw on one page. The first call, or the first after endDoc, starts a fresh white page. It
// returns null if QPainter::begin fails.
QPainter* RecordingPrinter::painter() {
    if (painter_.isActive()) return &painter_;
    page = QImage(827, 1169, QImage::Format_RGB32);  // A4 at 100 dpi
    page.fill(Qt::white);
    return painter_.begin(&page) ? &painter_ : nullptr;
}

// With no active painter nothing was begun, so documents counts only pages that were actually
// painted. The page keeps its image after end so the test can read it.
void RecordingPrinter::endDoc() {
    if (!painter_.isActive()) return;
    painter_.end();
    ++documents;
}

// A scripted answer is used even for an Ok-only message. Without one, an Ok message quietly
// returns Ok; any other message fails the test and then answers No for YesNo buttons and Cancel
// for the rest.
MessageAnswer RecordingServices::message(const QString& text, const QString& title,
                                         MessageIcon icon, MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    if (!messageAnswers.empty()) {
        const MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    failUnscripted("question '" + text + "'");
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
}

SaveChoice RecordingServices::askToSave(const SaveQuestion& question) {
    saveQuestions.push_back(question);
    if (saveChoices.empty()) {
        failUnscripted("save question '" + question.text + "'");
        return SaveChoice::Cancel;
    }
    const SaveChoice choice = saveChoices.front();
    saveChoices.pop_front();
    return choice;
}

std::optional<QString> RecordingServices::openFile(const FileDialogRequest& request) {
    openRequests.push_back(request);
    return take(openAnswers, "Open dialog '" + request.title + "'");
}

std::optional<QString> RecordingServices::saveFile(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return take(saveAnswers, "Save dialog '" + request.title + "'");
}

std::optional<QColor> RecordingServices::chooseColour(const QColor&) {
    return take(colourAnswers, "colour dialog");
}

std::optional<QFont> RecordingServices::chooseFont(const QFont&) { return take(fontAnswers, "font dialog"); }

bool RecordingServices::printerSetup(const PrinterSetupRequest& request) {
    printerSetupRequests.push_back(request);
    // Unlike the dialogs, an empty queue here is not a failure; the setup simply reads as refused.
    if (printerSetupAnswers.empty()) return false;
    const bool answer = printerSetupAnswers.front();
    printerSetupAnswers.pop_front();
    return answer;
}

// The counter and the hook run before Qt's queue is drained, so the hook can act on the windows
// before their pending events are handled.
void RecordingServices::processEvents() {
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
    QCoreApplication::processEvents();
}

// exitStatus is set before the throw, so a test that catches ProgramEnded can also read the status
// from the services.
void RecordingServices::exitProgram(int status) {
    exitStatus = status;
    throw ProgramEnded(status);
}

QStringList RecordingServices::messageTexts() const {
    QStringList texts;
    for (const RecordedMessage& m : messages) texts.append(m.text);
    return texts;
}

}  // namespace kalven::test
