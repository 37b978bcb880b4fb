#pragma once
// The printed page of the running tape, the registers and the stack.

namespace vel {

class Host;
class Platform;

// Prints the page dated today: each tape line numbered, the registers four
// to a row and the stack's entries. A print that fails is told in the
// program's own message and changes nothing.
void printRunningTape(Host &host, Platform &platform);

} // namespace vel
