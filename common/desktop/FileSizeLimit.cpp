/*
 * Ignores SIGXFSZ for the whole process; programs it later starts through exec inherit this.
 */
#include "common/desktop/FileSizeLimit.h"

#include <csignal>

void LetWritesFailPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}
