// A mode for the README pictures: the start-up windows grabbed into PNG files, then the program ends.
#pragma once

#include <QString>

namespace kalven {

struct Program;

// splash.png while the splash is up, then main.png of the main window with its about
// window, all in folder; the splash is dismissed by a click and the program then closes.
void schedule_screenshots(Program& program, const QString& folder);

}  // namespace kalven
