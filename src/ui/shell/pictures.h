// The pictures of the start-up windows, French and English, built into the program.
#pragma once

#include <QString>

namespace kalven {

// Makes the built-in pictures available; safe to call more than once.
void load_pictures();

namespace pictures {
inline const QString kSplashFr = ":/pictures/splash_fr.svg";
inline const QString kSplashEn = ":/pictures/splash_en.svg";
inline const QString kAboutFr = ":/pictures/about_fr.svg";
inline const QString kAboutEn = ":/pictures/about_en.svg";
inline const QString kLogoDrop = ":/pictures/logo_drop.svg";
inline const QString kLogoWave = ":/pictures/logo_wave.svg";
}  // namespace pictures

}  // namespace kalven
