// Every picture of the program's windows, each drawn by one function. Sizes are in pixels.
#pragma once

#include <QImage>

// Main window and shared pictures.
QImage programIcon();             // 64 x 64: an aeroplane over a chart
QImage aeroplaneButton();         // 32 x 32
QImage diskette();                // 16 x 16
QImage paintPot();                // 32 x 32
QImage questionMark();            // 32 x 32
QImage printer();                 // 32 x 32
QImage exitDoor(bool goingBack);  // 57 x 57; the arrow leaves the door, or points back
QImage utilityReturn();           // 48 x 48 on button grey
QImage pointingHand();            // 32 x 32 mouse pointer
QImage flagItaly();               // 64 x 48
QImage flagBritain();             // 64 x 48
QImage logo();                    // 326 x 185
QImage sampleChart();             // 363 x 631
QImage photo(int index);          // the collage photos, index 2 to 8, each at its control's size

// Chart windows.
QImage zoomIn();            // 16 x 16
QImage zoomOut();           // 16 x 16
QImage chainLink();         // 32 x 32
QImage magnifierPointer();  // 16 x 16 mouse pointer
