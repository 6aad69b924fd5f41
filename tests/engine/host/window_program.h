#pragma once
// A window over a world with one canvas and a pad that reports its clicks, for the window test to drive with real
// X events. It prints one line for each thing the test waits for, and exits 0 when Escape is pressed.
namespace test {

/// Options: `--shot FILE` writes the first frame to a PNG. With no display it prints one line and returns 1.
int runWindowProgram(int argc, char** argv);

}  // namespace test
