#pragma once
// The working values of the scientific keys that collect operands over
// several presses: the triangles, board feet, statistics and date keys.
// Reset sets their PendingReset bits and each starts over when next run.
#include "platform/exactsum.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace vel {

// Triangle parts, shared by the oblique and right triangle keys.
struct TriangleState {
    double TriSide1 = 0, TriSide2 = 0, TriSide3 = 0;
    double TriAngle1 = 0, TriAngle2 = 0, TriAngle3 = 0;
    uint8_t TriCodeSum = 0;
    int16_t TriSavedDepth = 0;
    bool TriSecondSolution = false;
    QString TriLabelPrefix;
    uint8_t RtCodeSum = 0;
    int16_t RtSavedDepth = 0;
    bool RtAngleKeyDisabled = false; // Trigonometry button 13 while an angle is held
};

// Board feet.
struct BoardFeetState {
    int16_t BoardCodeSum = 0;
    double BoardThickness = 0, BoardWidth = 0, BoardLength = 0;
};

// Two-variable statistics.
struct StatState {
    int16_t StatCount = 0;
    // Kept exactly, so that a point taken out leaves the sums of the others.
    ExactSum StatSumX, StatSumY, StatSumX2, StatSumY2, StatSumXY;
};

// Date arithmetic.
struct DateState {
    QDate Date1; // invalid when empty
};

} // namespace vel
