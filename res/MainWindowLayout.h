#pragma once

#include <QRect>

// Where everything sits on the main window, in logical pixels of its 550 x 403 background picture.
// The artwork generator paints the background and the buttons' surroundings from these rectangles
// and the window places its controls on them, so picture and controls cannot drift apart.
// Buttons are as large as their pictures.
namespace MainWindowLayout {

inline constexpr int kWindowWidth = 550;
inline constexpr int kWindowHeight = 403;

// The format's tag line beside the product name in the title strip ("MP3 RECORDER"), its text's
// baseline at y 25 like the name's; drawn by the window, not the background.
inline constexpr QRect kTitleTag{174, 13, 220, 14};
inline constexpr int kTitleTagPixelSize = 9;

// The dark band with the column headings and the six labels.
inline constexpr QRect kBand{20, 39, 510, 42};
inline constexpr int kHeadingBaseline = 53;
inline constexpr QRect kStatusLabel{30, 60, 92, 16};   // 1022
inline constexpr QRect kTimeLabel{129, 60, 90, 16};    // 1021, room for "100:00:00" and beyond
inline constexpr QRect kTypeLabel{223, 60, 60, 16};    // 1020
inline constexpr QRect kBitRateLabel{301, 60, 54, 16}; // 1019
inline constexpr QRect kModeLabel{359, 60, 66, 16};    // 1018
inline constexpr QRect kSampleLabel{436, 60, 80, 16};  // 1017

// The spectrum meter and the well around it.
inline constexpr QRect kMeter{40, 96, 470, 124};
inline constexpr QRect kMeterWell{33, 89, 484, 138};

// The round transport buttons (44 x 44) on their tray, and the hidden speaker button.
inline constexpr QRect kRecordButton{48, 235, 44, 44};    // 1000
inline constexpr QRect kPauseButton{112, 235, 44, 44};    // 1001
inline constexpr QRect kNewTrackButton{176, 235, 44, 44}; // 1004
inline constexpr QRect kSpeakerButton{243, 235, 44, 44};  // 1008 (hidden)
inline constexpr QRect kTransportTray{40, 232, 188, 52};
inline constexpr QRect kGrille{300, 239, 210, 36};
// What the media player plays ("artist - title"), on the grille.
inline constexpr QRect kNowPlayingLabel{306, 248, 198, 18};

// The framed output-file area.
inline constexpr QRect kOutputFrame{30, 290, 490, 72};
inline constexpr QPoint kOutputHeading{46, 313};        // baseline start of "Output File"
inline constexpr QRect kChangeButton{229, 296, 75, 23}; // 1012
inline constexpr QRect kBrowseButton{421, 296, 75, 23}; // 1003
inline constexpr QRect kFolderBox{41, 326, 468, 26};    // 1005
inline constexpr QRect kFolderWell{38, 323, 474, 32};

// The word buttons along the bottom edge, on a footer strip.
inline constexpr int kFooterTop = 368;
inline constexpr QRect kOptionButton{30, 376, 53, 18};    // 1010
inline constexpr QRect kScheduleButton{112, 374, 69, 21}; // 1011
inline constexpr QRect kHelpButton{241, 375, 38, 19};     // 1013
inline constexpr QRect kCloseButton{467, 375, 43, 19};    // 1009
// Between Help and Close: the last notice (a device that came or went, a lost track, the folder used
// instead of the typed one) and the armed schedule, one line each.
inline constexpr QRect kNoticeLabel{288, 370, 172, 15};
inline constexpr QRect kScheduleLabel{288, 385, 172, 15};

// The small caption buttons in the top right corner.
inline constexpr QRect kMinusButton{502, 9, 19, 19}; // 1016
inline constexpr QRect kCrossButton{524, 9, 19, 19}; // 1015

} // namespace MainWindowLayout
