// The text of a comment box kept in the state, telling a student's edit from the box being filled.
#pragma once

#include <QString>

#include <string>

namespace kalven {

// Stores shown into stored and raises changed, unless shown is stored as the box displays it
// (filling the box on load, whose line ends the box may have rewritten, is no edit).
void keep_comment(const QString& shown, std::string& stored, bool& changed);

}  // namespace kalven
