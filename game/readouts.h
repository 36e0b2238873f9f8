#pragma once

// The read-outs' texts, one place each: the game window's control bar shows velocity, time and
// fuel and the heading box, the demonstration all four in a row of labels. Each is in the
// language translate speaks; figures are whole numbers, plain digits after a blank.

#include "translations/translatable.h"

#include <string>

namespace astrodrift {

// The words around each read-out's figures. A face with room for them may write out what the
// game window's narrow control bar abbreviates in some languages ("Treibst.:" in German).
struct ReadoutWords
{
    SourceText Velocity; // %1 speed in m/s, %2 direction of travel in degrees 0..360
    SourceText Time; // %1 seconds flown
    SourceText Fuel; // %1 units left
    SourceText Heading; // %1 degrees 0..359
};

// The game's own words: the control bar's, and a heading read-out for a face that shows the
// heading in a label.
extern const ReadoutWords GameReadoutWords;

// "Velocity: 10 m/s at 90°".
std::string VelocityReadout(int speed, int course, TranslateText translate = KeepEnglish,
                            const ReadoutWords &words = GameReadoutWords);
// "Time: 12s".
std::string TimeReadout(int seconds, TranslateText translate = KeepEnglish,
                        const ReadoutWords &words = GameReadoutWords);
// "Fuel: 188".
std::string FuelReadout(int fuel, TranslateText translate = KeepEnglish,
                        const ReadoutWords &words = GameReadoutWords);
// "Heading: 90°".
std::string HeadingReadout(int degrees, TranslateText translate = KeepEnglish,
                           const ReadoutWords &words = GameReadoutWords);
// "90°": the heading box's text, the same in every language.
std::string HeadingBoxText(int degrees);

} // namespace astrodrift
