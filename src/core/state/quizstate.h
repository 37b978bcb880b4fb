#pragma once
// What the arithmetic quiz keeps between presses.
#include <QString>
#include <cstdint>

namespace vel {

struct QuizState {
    uint8_t mode = 0;       // 0 idle; 12-15 waiting for the maximum; 2-5 running
    uint8_t counter = 0;    // answers given
    uint8_t correct = 0, wrong = 0;
    uint8_t maximum = 0;
    int16_t a = 0;          // the number shown
    float b = 0, answer = 0;
    QString questionLabel;  // "+ 3": the question waiting for its answer
    int16_t savedMode = 0;
    uint8_t savedDigits = 0;
    bool switchedSkinsOff = false;
};

} // namespace vel
