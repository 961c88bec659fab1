// INFORM, the information window: a help page with buttons leading to the other pages.
#pragma once

#include "ui/platform/child_window.h"

#include <array>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace kalven {

class InformWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit InformWindow(AppContext& context);

    // The caption takes the page title, TH the body (lines separated by "\r\n").
    void showPage(const QString& title, const QString& body);

    QPlainTextEdit* TH;
    QPushButton* B_OPS;
    QFrame* OPS;
    std::array<QPushButton*, 8> BHP{};

protected:
    void unloadHandler() override;
    void framed(QMdiSubWindow& frame) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void B_OPS_Click();
    void BHP_Click(int k);
    void createButtons();
};

}  // namespace kalven
