// The text of a comment box kept in the state, telling a student's edit from the box being filled.
#pragma once

#include <QString>

#include <string>

namespace kalven {

// Stores shown into stored and raises changed, unless they are equal: filling the box as its
// window opens is no edit.
void keep_comment(const QString& shown, std::string& stored, bool& changed);

}  // namespace kalven
