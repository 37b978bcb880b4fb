#pragma once
// Which memory register each function button stands for (the memory array,
// the program keypad's letters).

namespace vel {

// The register (1 to 24) that memory-array button 0 to 23 shows; 0 otherwise.
int RegisterOfButton(int button);

} // namespace vel
