// The child windows of the main window's frame: load, show, find and unload them by their class.
#pragma once

#include "ui/platform/child_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <type_traits>

namespace kalven {

struct AppContext;

// Windows are keyed on their class: W derives from ChildWindow, has Q_OBJECT and a
// constructor W(AppContext&). At most one window of each class is loaded at a time.
class ChildWindows {
public:
    explicit ChildWindows(QMdiArea& area);
    ChildWindows(const ChildWindows&) = delete;
    ChildWindows& operator=(const ChildWindows&) = delete;

    // Set once by the main window, before any window is loaded.
    void setContext(AppContext& context) { context_ = &context; }

    QMdiArea& area() { return area_; }

    // The loaded window of class W, or nullptr.
    template <class W>
    W* loaded() const {
        static_assert(std::is_base_of_v<ChildWindow, W>);
        return static_cast<W*>(find(W::staticMetaObject));
    }

    // Loads the window hidden when it is not loaded (its constructor is its Load handler).
    template <class W>
    W& load() {
        if (W* w = loaded<W>()) return *w;
        auto* w = new W(*context_);
        place(*w);
        return *w;
    }

    // Loads the window when needed, shows it and brings it to the front.
    template <class W>
    W& show() {
        W& w = load<W>();
        present(w);
        return w;
    }

    // Closes and deletes the window when it is loaded; false when it refused to go.
    template <class W>
    bool unload() {
        W* w = loaded<W>();
        return w == nullptr || w->unload();
    }

    // Moves every shown window inside the frame (see keep_inside), once the frame has its size.
    void keepAllInside();

    // Asks every window to close (each may still refuse); used when the program ends.
    void unloadAll();

private:
    ChildWindow* find(const QMetaObject& windowClass) const;
    void place(ChildWindow& window);
    void present(ChildWindow& window);

    QMdiArea& area_;
    AppContext* context_ = nullptr;
};

}  // namespace kalven
