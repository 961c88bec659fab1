// The base of every window shown inside the main window's frame: load on creation, unload on close.
#pragma once

#include <QWidget>

class QMdiSubWindow;

namespace kalven {

struct AppContext;

// A derived window's constructor is its Load handler (it sets its OUV_ marker);
// unloadHandler() is its Unload handler (it clears the marker). Derived classes
// take exactly (AppContext&) in their own constructor so that ChildWindows can create them.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    // describedName is the window's name in the description (BASSIN_G...), kept as its object name.
    ChildWindow(AppContext& context, const char* describedName);

    // The frame that holds the window inside the main window; nullptr before it is placed.
    QMdiSubWindow* frame() const;

    // Closes the window and its frame, unless queryUnload() refuses; true when it went.
    bool unload();

    // True from the moment the window has unloaded until it is deleted.
    bool isUnloaded() const { return unloaded_; }

protected:
    // QueryUnload: return false to keep the window (the geometry window minimises instead).
    virtual bool queryUnload() { return true; }
    // Unload: runs once, when the window really goes.
    virtual void unloadHandler() {}
    // Runs once the frame exists, before the window is first shown: frame flags, size, position.
    virtual void framed(QMdiSubWindow& frame);
    // GotFocus: the window became the active one of the frame.
    virtual void activated() {}

    void closeEvent(QCloseEvent* event) override;

    AppContext& ctx;

private:
    friend class ChildWindows;
    bool unloaded_ = false;
};

}  // namespace kalven
