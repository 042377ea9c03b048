#include "platform/sys/shell_open.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace platform {

std::string Find_On_Path(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path || program.empty()) return {};
    std::string_view rest = path;
    while (true) {
        const size_t colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        if (folder.empty()) folder = ".";
        const std::string file = folder + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return file;
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

bool Shell_Open(const std::string& target) {
    const std::string program = Find_On_Path("xdg-open");
    if (program.empty()) return false;
    // Everything the children use is made before they exist: they only call async-signal-safe functions.
    std::string arg0 = "xdg-open", arg1 = target;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    // A child starts the grandchild and ends at once, so the program never waits on the
    // desktop's program and leaves no zombie behind.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execv(program.c_str(), argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    pid_t waited;
    do waited = waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
