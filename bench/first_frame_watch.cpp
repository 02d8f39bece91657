// Runs a program and reports how long after its start its window first showed the picture it
// then keeps: the wall time from just before exec to the first look at the window that finds
// the picture still there once the window has not changed for the settle time. The window
// (the first one mapped on the display) is read every millisecond through shared memory.
// usage: first_frame_watch [--settle MS] [--cpu N] -- COMMAND [ARGS...]
// prints: milliseconds to the settled picture, to the first picture that was not all black,
// and the number of different pictures seen on the way.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sched.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A shared-memory image the size of the watched window.
class ShmImage {
 public:
  ShmImage(Display* display, int width, int height) : display_(display) {
    const int screen = DefaultScreen(display);
    image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                             ZPixmap, nullptr, &info_, width, height);
    info_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * image_->height, IPC_CREAT | 0600);
    info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
    info_.readOnly = False;
    XShmAttach(display, &info_);
    XSync(display, False);
    shmctl(info_.shmid, IPC_RMID, nullptr);
  }
  ~ShmImage() {
    XShmDetach(display_, &info_);
    XDestroyImage(image_);
    shmdt(info_.shmaddr);
  }
  ShmImage(const ShmImage&) = delete;
  ShmImage& operator=(const ShmImage&) = delete;

  bool read(Window window) { return XShmGetImage(display_, window, image_, 0, 0, AllPlanes); }
  std::string_view bytes() const {
    return {image_->data, static_cast<std::size_t>(image_->bytes_per_line * image_->height)};
  }

 private:
  Display* display_;
  XImage* image_ = nullptr;
  XShmSegmentInfo info_{};
};

// The process id a client put on its window, 0 when there is none.
pid_t windowPid(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr && count == 1 && format == 32) {
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

// A window may go away between its map and a read; the read then fails and the watch goes on.
int ignoreError(Display*, XErrorEvent*) {
  return 0;
}

bool allBlack(std::string_view bytes) {
  for (const char byte : bytes) {
    if (byte != 0) return false;
  }
  return true;
}

struct Seen {
  double settledAt = 0;
  double firstPicture = -1;
  int pictures = 0;
  bool windowGone = false;
};

// True when the window was unmapped or destroyed (a program may replace its first window).
bool windowGone(Display* display, Window window) {
  XEvent event;
  while (XPending(display) > 0) {
    XNextEvent(display, &event);
    if ((event.type == UnmapNotify && event.xunmap.window == window) ||
        (event.type == DestroyNotify && event.xdestroywindow.window == window)) {
      return true;
    }
  }
  return false;
}

// Reads the window every millisecond until its picture has stayed for the settle time.
std::optional<Seen> watch(Display* display, Window window, pid_t child, Clock::time_point start,
                          double settle) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  ShmImage image(display, attributes.width, attributes.height);
  std::vector<char> shown;
  Seen seen;
  for (;;) {
    const bool read = image.read(window);
    const double at = millisecondsSince(start);
    if (read && image.bytes() != std::string_view(shown.data(), shown.size())) {
      shown.assign(image.bytes().begin(), image.bytes().end());
      seen.settledAt = at;
      ++seen.pictures;
      if (seen.firstPicture < 0 && !allBlack(image.bytes())) seen.firstPicture = at;
    }
    if (seen.firstPicture >= 0 && at - seen.settledAt >= settle) return seen;
    if (windowGone(display, window)) {
      seen.windowGone = true;
      return seen;
    }
    if (waitpid(child, nullptr, WNOHANG) == child || at > 60'000) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

int usage() {
  std::fprintf(stderr, "usage: first_frame_watch [--settle MS] [--cpu N] -- COMMAND [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  double settle = 1500;
  std::optional<int> cpu;
  int first = 1;
  for (; first < argc; ++first) {
    const std::string_view arg = argv[first];
    if (arg == "--") break;
    if (first + 1 >= argc) return usage();
    if (arg == "--settle") {
      settle = std::atof(argv[++first]);
    } else if (arg == "--cpu") {
      cpu = std::atoi(argv[++first]);
    } else {
      return usage();
    }
  }
  if (++first >= argc) return usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "first_frame_watch: no display with shared memory\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (cpu) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(*cpu, &set);
      sched_setaffinity(0, sizeof set, &set);
    }
    execvp(argv[first], argv + first);
    _exit(127);
  }

  XSetErrorHandler(ignoreError);
  std::optional<Seen> seen = Seen{.windowGone = true};
  while (seen && seen->windowGone) {
    if (XPending(display) == 0) {
      if (waitpid(child, nullptr, WNOHANG) == child) seen.reset();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root &&
        windowPid(display, event.xmap.window) == child) {
      seen = watch(display, event.xmap.window, child, start, settle);
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  if (!seen) {
    std::fprintf(stderr, "first_frame_watch: the program ended or never settled\n");
    return 1;
  }
  std::printf("%.1f %.1f %d\n", seen->settledAt, seen->firstPicture, seen->pictures);
  return 0;
}
