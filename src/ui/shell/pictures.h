// The pictures of the start-up windows, French and English, built into the program.
#pragma once

#include <QString>

namespace kalven {

// Makes the built-in pictures available; safe to call more than once.
void load_pictures();

namespace pictures {
inline const QString SPLASH_FR = ":/pictures/splash_fr.svg";
inline const QString SPLASH_EN = ":/pictures/splash_en.svg";
inline const QString ABOUT_FR = ":/pictures/about_fr.svg";
inline const QString ABOUT_EN = ":/pictures/about_en.svg";
inline const QString LOGO_DROP = ":/pictures/logo_drop.svg";
inline const QString LOGO_WAVE = ":/pictures/logo_wave.svg";
}  // namespace pictures

}  // namespace kalven
