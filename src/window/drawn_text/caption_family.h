// The family that every caption and heading asks for, and its stand-in.
#pragma once

#include <string_view>

#include <QString>

namespace window {

// Every font the window sets asks for this family (control_table.h's rows).
inline constexpr std::string_view kCaptionFamily = "Mistral";

// kCaptionFamily where the system has it, else the first of its stand-ins that
// the system has, else kCaptionFamily, for the system to replace; looked up
// once, once the application is made. Asked for by name, a missing family
// costs each font of it a search through every face on the system for the
// family's fallbacks (Qt asks fontconfig to sort them all, once for each
// script), and the stand-in that is found then another one for its own
// (bench/README.md's table of start-up mechanisms).
QString captionFamily();

// Z003 as kCaptionFamily's stand-in, for captionFamily and Qt's own
// replacement; once, before the application is made (the process's set-up
// calls it).
void registerCaptionFontStandIns();

}  // namespace window
