#pragma once
// Fuzz targets: each takes one input and must neither crash nor trip a
// sanitizer. libFuzzer drives them (fuzz_*.cpp); the test suite replays the
// seed corpora and every input that once failed.
#include <cstddef>
#include <cstdint>

namespace vel::fuzz {

// The number readers and Format patterns on arbitrary text.
void numberReaders(const uint8_t *data, size_t size);
// The entry box's key handlers and the on-screen keys on a random key sequence.
void entryKeys(const uint8_t *data, size_t size);
// Start-up on an arbitrary settings file.
void settingsReader(const uint8_t *data, size_t size);
// Retrieving an arbitrary running-tape file (first byte even) or register file (odd).
void tapeFileReader(const uint8_t *data, size_t size);
// Loading an arbitrary keystroke program and pressing its buttons, each run bounded.
void programRunner(const uint8_t *data, size_t size);
// A function key pressed over a stack of two numbers, and the window it
// opens driven by key and mouse events.
void windows(const uint8_t *data, size_t size);
// Keys that fill the stack, the tape and the registers, then the tape or the
// register file saved and retrieved: what was saved comes back.
void saveRoundTrip(const uint8_t *data, size_t size);

} // namespace vel::fuzz
