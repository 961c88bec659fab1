// Child windows: loading hidden, showing, finding by class, refusing to close, unloading, notifications.
#include "support/recording_services.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/notifications.h"
#include "ui/shell/main_window.h"

#include <QMdiSubWindow>
#include <QTest>

using namespace kalven;
using kalven::test::RecordingServices;

namespace {

// A receiver with a marker and a hidden box; it may refuse to close.
class Receiver : public ChildWindow {
    Q_OBJECT
public:
    // Sets OUV_HYDRO_U, the marker the unit hydrograph window uses, so notify_if_open can be
    // tested against it.
    explicit Receiver(AppContext& context) : ChildWindow(context, "Receiver") {
        ctx.state.OUV_HYDRO_U = VRAI;
    }
    // Ignores empty codes and records every other one in arrival order.
    void REF(const QString& code) {
        if (code.isEmpty()) return;
        received << code;
    }
    QStringList received;
    bool refuse = false;
    int unloads = 0;

protected:
    // Refusing minimises the frame and returns false, as the geometry window does while
    // incomplete.
    bool queryUnload() override {
        if (refuse) frame()->showMinimized();
        return !refuse;
    }
    // Counts real unloads and clears the open marker, which the tests read back.
    void unloadHandler() override {
        ++unloads;
        ctx.state.OUV_HYDRO_U = FAUX;
    }
};

}  // namespace

// init and cleanup give every test a fresh state and main window.
class ChildWindowsTest : public QObject {
    Q_OBJECT

    ProjectState state_;
    TextTable texts_;
    RecordingServices services_;
    std::unique_ptr<MainWindow> main_;

    ChildWindows& windows() { return main_->windows(); }

private slots:
    void init() {
        state_ = ProjectState();
        main_ = std::make_unique<MainWindow>(state_, texts_, services_);
    }

    void cleanup() {
        main_->close();
        main_.reset();
    }

    void aWindowLoadedHiddenStaysHiddenWhenTheFrameShows() {
        QVERIFY(windows().loaded<Receiver>() == nullptr);
        Receiver& r = windows().load<Receiver>();
        QCOMPARE(state_.OUV_HYDRO_U, VRAI);
        main_->show();
        QVERIFY(!r.frame()->isVisible());
        QCOMPARE(&windows().show<Receiver>(), &r);
        QVERIFY(r.frame()->isVisible());
        QCOMPARE(main_->area().activeSubWindow(), r.frame());
    }

    void unloadingClearsTheMarkerOnce() {
        main_->show();
        Receiver& r = windows().show<Receiver>();
        QPointer<QMdiSubWindow> frame = r.frame();
        QVERIFY(windows().unload<Receiver>());
        QCOMPARE(state_.OUV_HYDRO_U, FAUX);
        QCOMPARE(r.unloads, 1);
        QVERIFY(windows().loaded<Receiver>() == nullptr);
        // The frame goes away later rather than at once, so the check waits until the pointer
        // turns null.
        QTRY_VERIFY(frame.isNull());
        // Unloading a window that isn't loaded still reports success.
        QVERIFY(windows().unload<Receiver>());
    }

    void closingTheInnerWindowTakesItsFrame() {
        main_->show();
        Receiver& r = windows().show<Receiver>();
        QPointer<QMdiSubWindow> frame = r.frame();
        r.close();
        // Closing the inner window hides its frame and unloads the window, clearing the marker.
        QVERIFY(!frame->isVisible());
        QVERIFY(windows().loaded<Receiver>() == nullptr);
        QCOMPARE(state_.OUV_HYDRO_U, FAUX);
    }

    void aWindowMayRefuseToClose() {
        main_->show();
        Receiver& r = windows().show<Receiver>();
        r.refuse = true;
        // A refused unload returns false and leaves the same window loaded, minimised, with its
        // marker still set.
        QVERIFY(!windows().unload<Receiver>());
        QCOMPARE(windows().loaded<Receiver>(), &r);
        QVERIFY(r.frame()->isMinimized());
        QCOMPARE(state_.OUV_HYDRO_U, VRAI);
        // Cleared so the window no longer refuses when cleanup closes the main window.
        r.refuse = false;
    }

    void notificationsReachOnlyOpenWindows() {
        QVERIFY(!notify_if_open(windows(), state_.OUV_HYDRO_U, &Receiver::REF, "X"));
        Receiver& r = windows().load<Receiver>();
        QVERIFY(notify_if_open(windows(), state_.OUV_HYDRO_U, &Receiver::REF, "X"));
        // An empty code still counts as delivered to an open window, but REF drops it, so only two
        // codes are recorded.
        QVERIFY(notify_if_open(windows(), state_.OUV_HYDRO_U, &Receiver::REF, ""));
        QVERIFY(notify_if_open(windows(), state_.OUV_HYDRO_U, &Receiver::REF, "X"));
        QCOMPARE(r.received, QStringList({"X", "X"}));
        state_.OUV_HYDRO_U = FAUX;
        // Once the marker is cleared the window is skipped, even though it is still loaded.
        QVERIFY(!notify_if_open(windows(), state_.OUV_HYDRO_U, &Receiver::REF, "R"));
        QCOMPARE(r.received.size(), 2);
    }
};

QTEST_MAIN(ChildWindowsTest)
#include "child_windows_test.moc"
