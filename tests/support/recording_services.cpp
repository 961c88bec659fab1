#include "support/recording_services.h"

#include <QCoreApplication>

namespace kalven::test {

namespace {

template <class T>
std::optional<T> take(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

QPainter* RecordingPrinter::painter() {
    if (painter_.isActive()) return &painter_;
    page = QImage(827, 1169, QImage::Format_RGB32);  // A4 at 100 dpi
    page.fill(Qt::white);
    return painter_.begin(&page) ? &painter_ : nullptr;
}

void RecordingPrinter::endDoc() {
    if (!painter_.isActive()) return;
    painter_.end();
    ++documents;
}

MessageAnswer RecordingServices::message(const QString& text, const QString& title,
                                         MessageIcon icon, MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    if (!messageAnswers.empty()) {
        const MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    switch (buttons) {
        case MessageButtons::Ok: return MessageAnswer::Ok;
        case MessageButtons::YesNo: return MessageAnswer::No;
        default: return MessageAnswer::Cancel;
    }
}

std::optional<QString> RecordingServices::openFile(const FileDialogRequest& request) {
    openRequests.push_back(request);
    return take(openAnswers);
}

std::optional<QString> RecordingServices::saveFile(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return take(saveAnswers);
}

std::optional<QColor> RecordingServices::chooseColour(const QColor&) {
    return take(colourAnswers);
}

std::optional<QFont> RecordingServices::chooseFont(const QFont&) { return take(fontAnswers); }

bool RecordingServices::printerSetup(const PrinterSetupRequest& request) {
    printerSetupRequests.push_back(request);
    if (printerSetupAnswers.empty()) return false;
    const bool answer = printerSetupAnswers.front();
    printerSetupAnswers.pop_front();
    return answer;
}

void RecordingServices::processEvents() {
    ++processEventsCalls;
    if (onProcessEvents) onProcessEvents();
    QCoreApplication::processEvents();
}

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
