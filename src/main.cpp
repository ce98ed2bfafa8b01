#include "platform/log.h"

int main() {
    lq::log::info("lacquer");
    return 0;
}
