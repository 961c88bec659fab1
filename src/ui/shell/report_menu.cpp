// The report menu: printer set-up.
#include "ui/shell/main_window.h"

#include "ui/platform/services.h"
#include "ui/platform/table_text.h"

namespace kalven {

namespace {

constexpr TextRef kPrinterSetupTitle{149, 3};

}  // namespace

// A new printer ends the document in progress; the page-setup window is closed so that it
// measures the new page when it opens again.
void MainWindow::CONF_IMP_Click() {
    PrinterSetupRequest request;
    request.title = table_text(ctx_.texts, kPrinterSetupTitle);
    if (!ctx_.services.printerSetup(request)) return;
    ctx_.services.printer().endDoc();
}

}  // namespace kalven
