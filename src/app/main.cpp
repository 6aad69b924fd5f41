#include "engine/core/log.h"

int main() {
    engine::log::info("Vantrope");
    return 0;
}
