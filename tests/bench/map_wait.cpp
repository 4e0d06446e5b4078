// Measures the time from starting a command to the moment its main window is mapped and
// visible on the X server of $DISPLAY, by waiting for the server's MapNotify event (no polling).
//   map_wait TITLE -- COMMAND [ARGS...]
// TITLE is a part of the window's name; windows of other names (message boxes) and
// override-redirect windows (menus, tooltips) are passed over. Prints "RESULT <ms>", then ends
// the command (SIGKILL to its process group). Also prints "CPU <ms>": the processor time the
// command's process had used by then (all its threads), which a busy machine disturbs less than
// the time on the clock. Status 1 when no such window appeared in 20 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

std::string windowName(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    for (const auto& [property, type] :
         {std::pair{netName, utf8}, std::pair{XA_WM_NAME, XA_STRING}}) {
        Atom actualType = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType,
                               &actualType, &format, &items, &after, &data) == Success &&
            data != nullptr) {
            std::string name(reinterpret_cast<char*>(data), items);
            XFree(data);
            if (!name.empty()) return name;
        }
        (void)type;
    }
    return {};
}

// The processor time of every thread of the process so far, in ms (from schedstat).
double cpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return -1;
    double total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::FILE* file = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (file == nullptr) continue;
        unsigned long long ns = 0;
        if (std::fscanf(file, "%llu", &ns) == 1) total += static_cast<double>(ns) / 1e6;
        std::fclose(file);
    }
    closedir(dir);
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: map_wait TITLE -- COMMAND [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_wait: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    setpgid(child, child);

    double mapped = -1;
    double cpu = -1;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0 && nowMs() - start < 20000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            const double at = nowMs();
            if (windowName(display, event.xmap.window).find(title) != std::string::npos) {
                mapped = at;
                cpu = cpuMs(child);
                break;
            }
        }
        if (mapped < 0) poll(&fd, 1, 100);
    }
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (mapped < 0) {
        std::fprintf(stderr, "map_wait: no window named \"%s\" was mapped\n", title.c_str());
        return 1;
    }
    std::printf("RESULT %.2f\nCPU %.2f\n", mapped - start, cpu);
    return 0;
}
