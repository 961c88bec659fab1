/*
 * Shows help pages in the single INFORM window and binds F1 in each window to that window's page.
 * AIDE_FENETRE takes page k's title and body from the text table and passes them to the INFORM
 * window obtained through ctx.windows.
 */
#include "ui/shell/help.h"

#include "core/text/help_page.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/shell/inform_window.h"

#include <QShortcut>

namespace kalven {

void AIDE_FENETRE(AppContext& ctx, int k) {
    const HelpPage page = help_page(ctx.texts, k);
    InformWindow& inform = ctx.windows.show<InformWindow>();
    inform.showPage(QString::fromStdString(page.title), QString::fromStdString(page.body));
}

void install_help_key(QWidget& window, AppContext& ctx, int k) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    // This context makes F1 fire only while focus is in window or one of its children, so each
    // window opens its own page.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut is a child of window and goes with it. ctx is captured by reference and must
    // outlive the window.
    QObject::connect(f1, &QShortcut::activated, &window, [&ctx, k] { AIDE_FENETRE(ctx, k); });
}

}  // namespace kalven
