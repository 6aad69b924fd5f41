// The host's tests, and with `--window` the small program that the window test drives on a real display.
#include "window_program.h"

#include <gmock/gmock.h>

#include <string_view>

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--window") return test::runWindowProgram(argc - 2, argv + 2);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
