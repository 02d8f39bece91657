#include "platform/sdl_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/palette.h"
#include "platform/sdl_keys.h"
#include "platform/termination_signals.h"

namespace platform {

namespace {

constexpr int kIdlePollsBeforeSleep = 64;
// How long after input the waits return after a short step before they sleep, and the step.
constexpr std::uint64_t kSettleMilliseconds = 150;
constexpr std::uint64_t kSettleStepMilliseconds = 2;
constexpr std::uint64_t kFrameMilliseconds = 16;

// At 01:00:02.250 local time this gives (3600 + 2) * 1000 + 250 = 3602250.
std::uint64_t millisecondsSinceLocalMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return (static_cast<std::uint64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec) *
             1000 +
         static_cast<std::uint64_t>(ms);
}

// Sends the host's standard error to nowhere while it lives.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// Turns a termination signal into an SDL quit event, so that a backend asleep in
// SDL_WaitEvent wakes: a signal handler may not call SDL, a thread watching its pipe may.
class SignalWaker {
 public:
  SignalWaker() {
    const int signals = terminationSignalDescriptor();
    if (signals < 0 || ::pipe2(stop_, O_CLOEXEC) != 0) return;
    thread_ = std::thread([this, signals] { watch(signals); });
  }
  ~SignalWaker() {
    if (!thread_.joinable()) return;
    const char byte = 0;
    if (::write(stop_[1], &byte, 1) == 1)
      thread_.join();
    else
      thread_.detach();
    ::close(stop_[0]);
    ::close(stop_[1]);
  }
  SignalWaker(const SignalWaker&) = delete;
  SignalWaker& operator=(const SignalWaker&) = delete;

 private:
  void watch(int signals) {
    pollfd watched[2] = {{signals, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
      if (::poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (watched[1].revents != 0) return;
      if (watched[0].revents == 0) continue;
      char bytes[64];
      while (::read(signals, bytes, sizeof bytes) > 0) {
      }
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }

  int stop_[2] = {-1, -1};
  std::thread thread_;
};

class SdlBackend final : public Backend {
 public:
  SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
      : window_(window),
        renderer_(renderer),
        texture_(texture),
        startMilliseconds_(millisecondsSinceLocalMidnight()),
        startTicks_(SDL_GetTicks64()),
        signalWaker_(std::make_unique<SignalWaker>()) {}

  ~SdlBackend() override {
    signalWaker_.reset();
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void attach(Graphics& graphics, Keyboard& keyboard, MouseDriver& mouse) override {
    graphics_ = &graphics;
    keyboard_ = &keyboard;
    mouse_ = &mouse;
  }

  // Takes in what came and shows what was drawn. The program's loops wait in waitForInput;
  // a loop that polls on without waiting gets a sleep to the next clock tick after a good
  // many idle polls, so that it cannot take a whole core.
  void service() override {
    // A pass polls the devices many times; asking the display for events once a millisecond
    // is as quick to see input and spares a call to the display server at every poll. Events
    // already queued (a quit sent by the signal watcher) are taken at every poll.
    const std::uint64_t ticks = SDL_GetTicks64();
    const bool ask = ticks != pumpedAt_;
    if (ask) pumpedAt_ = ticks;
    bool changed = takeEvents(ask);
    if (graphics_) {
      const std::uint64_t generation = graphics_->generation();
      changed |= generation != polledGeneration_;
      polledGeneration_ = generation;
      if (generation != presentedGeneration_) presentIfDue();
    }
    if (changed) {
      idlePolls_ = 0;
      return;
    }
    if (++idlePolls_ < kIdlePollsBeforeSleep) return;
    idlePolls_ = 0;
    sleepUntil(Clock::nextTickAt(now()));
  }

  // Just after input the loop runs on in short steps, so that a loop looking at
  // one thing a pass (a menu tests one item, the form one field) gets round to everything;
  // once input has rested a while, the wait sleeps until input comes, the deadline or, with
  // a frame still to be shown, the time it is due (and shows it).
  void waitForInput(std::optional<std::uint64_t> until) override {
    pumpEvents();
    idlePolls_ = 0;
    const std::uint64_t inputsBefore = inputs_;
    std::optional<std::uint64_t> wake = until;
    if (now() < settledAt_) {
      const std::uint64_t step = now() + kSettleStepMilliseconds;
      wake = std::min(wake.value_or(step), step);
    }
    for (;;) {
      if (graphics_ && graphics_->generation() != presentedGeneration_) presentIfDue();
      if (inputs_ != inputsBefore) return;
      const std::uint64_t at = now();
      if (wake && at >= *wake) return;
      const bool framePending = graphics_ && graphics_->generation() != presentedGeneration_;
      if (!wake && !framePending) {
        SDL_Event event;
        if (SDL_WaitEvent(&event)) {
          handle(event);
        } else {
          SDL_Delay(static_cast<Uint32>(kFrameMilliseconds));  // an event queue that fails
        }
        continue;
      }
      std::uint64_t sleep = wake ? *wake - at : kFrameMilliseconds;
      if (framePending) sleep = std::min(sleep, frameDueIn());
      sleepFor(std::max<std::uint64_t>(sleep, 1));
    }
  }

  std::uint64_t milliseconds() override { return now(); }

  void startTone(int hz) override {
    // Without a sound device the tone is silently left out and the program carries on.
    if (!openAudio()) return;
    toneHz_.store(hz);
  }

  void stopTone() override { toneHz_.store(0); }

  void warpPointer(int x, int y) override {
    int wx = 0, wy = 0;
    // The half pixel aims at the middle of the logical pixel, away from the border with its
    // neighbour. The window position depends on the current scale and borders.
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                              &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
  }

  void showPointer(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

 private:
  bool pumpEvents() { return takeEvents(true); }

  // Handles the queued events, after asking the display for new ones when ask is set.
  bool takeEvents(bool ask) {
    if (ask) SDL_PumpEvents();
    bool changed = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      changed |= handle(event);
    }
    return changed;
  }

  void sleepFor(std::uint64_t milliseconds) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event,
                             static_cast<int>(std::min<std::uint64_t>(milliseconds, 1u << 30)))) {
      handle(event);
    }
  }

  void sleepUntil(std::uint64_t at) {
    const std::uint64_t current = now();
    std::uint64_t sleep = at > current ? at - current : 0;
    if (graphics_ && graphics_->generation() != presentedGeneration_) {
      sleep = std::min(sleep, frameDueIn());
    }
    sleepFor(std::max<std::uint64_t>(sleep, 1));
  }

  // Milliseconds until the next frame may be shown.
  std::uint64_t frameDueIn() const {
    const std::uint64_t since = SDL_GetTicks64() - lastPresent_;
    return since < kFrameMilliseconds ? kFrameMilliseconds - since : 0;
  }

  bool handle(const SDL_Event& event) {
    const bool input = handleEvent(event);
    if (input) {
      ++inputs_;
      settledAt_ = now() + kSettleMilliseconds;
    }
    return input;
  }

  bool handleEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // Closing the window (or a termination signal, see SignalWaker) asks the program to
        // end wherever it is.
        if (keyboard_) keyboard_->requestClose();
        return true;
      case SDL_MOUSEMOTION:
        // A move that leaves the pointer on its pixel is nothing for the program to look at.
        return mouse_ == nullptr || mouse_->hardwareMove(event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const std::uint8_t bit = event.button.button == SDL_BUTTON_LEFT    ? 1
                                 : event.button.button == SDL_BUTTON_RIGHT ? 2
                                                                           : 0;
        buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
        if (mouse_) {
          mouse_->hardwareMove(event.button.x, event.button.y);
          mouse_->hardwareButtons(buttons_);
        }
        return true;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        handleKey(event.key);
        return true;
      case SDL_TEXTINPUT:
        handleText(event.text.text);
        return true;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          present(true);
        }
        return true;
      default:
        return false;
    }
  }

  void handleKey(const SDL_KeyboardEvent& event) {
    if (!keyboard_) return;
    // Taken from SDL's modifier state, so the flag stays set when one Ctrl key is released while
    // the other is still held.
    keyboard_->setCtrl((SDL_GetModState() & KMOD_CTRL) != 0);
    const bool down = event.type == SDL_KEYDOWN;
    const std::uint8_t make =
        event.keysym.scancode == SDL_SCANCODE_LSHIFT
            ? Keyboard::kLeftShiftMake
            : scanCodeForCharacter(static_cast<unsigned char>(event.keysym.sym));
    // A release sets bit 7: the A key reads 0x1E when pressed and 0x9E when let go.
    keyboard_->setLastMakeCode(down ? make : static_cast<std::uint8_t>(make | 0x80));
    if (!down) return;
    // Keys for which strokeForKey has no stroke put nothing in the buffer here; typed characters
    // arrive through handleText.
    if (const auto stroke = strokeForKey(event.keysym.sym, event.keysym.mod)) {
      keyboard_->setLastMakeCode(stroke->scan);
      keyboard_->push(*stroke);
    }
  }

  void handleText(const char* utf8) {
    if (!keyboard_ || !takesText(static_cast<std::uint16_t>(SDL_GetModState()))) return;
    for (const unsigned char c : std::string_view(utf8)) {
      // Bytes from 0x80 up belong to multi-byte UTF-8 sequences, so a character outside ASCII is
      // dropped whole.
      if (c < 0x80) keyboard_->push({c, scanCodeForCharacter(c)});
    }
  }

  std::uint64_t now() const { return startMilliseconds_ + (SDL_GetTicks64() - startTicks_); }

  void presentIfDue() {
    const std::uint64_t now = SDL_GetTicks64();
    // Limits drawing to one frame per 16 ms. A skipped frame is not lost: presentedGeneration_
    // still differs, so a later poll tries again.
    if (now - lastPresent_ < kFrameMilliseconds) return;
    present();
  }

  // Shows the visible page when it differs from what the window shows: only the rows that
  // changed are converted, and a page drawn over with the same pixels costs a comparison.
  // A forced present (the window was uncovered or resized) redraws the whole window.
  void present(bool forced = false) {
    if (!graphics_) return;
    const Page& page = graphics_->visible();
    presentedGeneration_ = graphics_->generation();
    int first = 0;
    int last = Graphics::kHeight - 1;
    if (shownValid_) {
      while (first <= last && sameRow(page, first)) ++first;
      while (last >= first && sameRow(page, last)) --last;
      if (first > last && !forced) return;
    }
    if (first <= last) convertRows(page, first, last);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    lastPresent_ = SDL_GetTicks64();
  }

  bool sameRow(const Page& page, int y) const {
    const auto offset = static_cast<std::size_t>(y * Graphics::kWidth);
    return std::memcmp(page.data() + offset, shown_.data() + offset, Graphics::kWidth) == 0;
  }

  // Puts rows first to last of the page into the texture and notes them as shown.
  void convertRows(const Page& page, int first, int last) {
    const SDL_Rect rows{0, first, Graphics::kWidth, last - first + 1};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &rows, &pixels, &pitch) != 0) return;
    for (int y = first; y <= last; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                   (y - first) * pitch);
      const std::uint8_t* source = page.data() + static_cast<std::size_t>(y * Graphics::kWidth);
      for (int x = 0; x < Graphics::kWidth; ++x) row[x] = kPaletteArgb[source[x] & 15];
    }
    SDL_UnlockTexture(texture_);
    const auto begin = static_cast<std::size_t>(first * Graphics::kWidth);
    const auto end = static_cast<std::size_t>((last + 1) * Graphics::kWidth);
    std::copy(page.begin() + begin, page.begin() + end, shown_.begin() + begin);
    shownValid_ = true;
  }

  bool openAudio() {
    if (audio_ != 0) return true;
    if (audioFailed_) return false;
    // The sound library writes its failures to find a sound card to standard error; on a
    // machine without one the tones are simply silent.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      audioFailed_ = true;
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlBackend::fillAudio;
    want.userdata = this;
    SDL_AudioSpec have{};
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_ == 0) {
      audioFailed_ = true;
      return false;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(audio_, 0);
    return true;
  }

  static void fillAudio(void* self, Uint8* stream, int length) {
    auto& backend = *static_cast<SdlBackend*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    // The length is in bytes, two for each sample.
    const int count = length / 2;
    const int hz = backend.toneHz_.load();
    for (int i = 0; i < count; ++i) {
      if (hz <= 0) {
        samples[i] = 0;
        continue;
      }
      // phase_ is the position within one period, from 0 to 1. At 441 Hz and 44100 samples a
      // second it grows by 0.01, giving a square wave of about 50 high and 50 low samples. It is
      // kept between callbacks, so the wave continues smoothly from one buffer to the next.
      backend.phase_ += static_cast<double>(hz) / backend.sampleRate_;
      if (backend.phase_ >= 1.0) backend.phase_ -= 1.0;
      samples[i] = backend.phase_ < 0.5 ? 6000 : -6000;
    }
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  std::uint64_t startMilliseconds_;
  std::uint64_t startTicks_;
  std::unique_ptr<SignalWaker> signalWaker_;
  Graphics* graphics_ = nullptr;
  Keyboard* keyboard_ = nullptr;
  MouseDriver* mouse_ = nullptr;
  std::uint8_t buttons_ = 0;
  std::uint64_t presentedGeneration_ = ~0ull;
  std::uint64_t polledGeneration_ = ~0ull;
  std::uint64_t lastPresent_ = 0;
  // What the texture holds; valid after the first present.
  Page shown_{};
  bool shownValid_ = false;
  int idlePolls_ = 0;
  std::uint64_t pumpedAt_ = ~0ull;
  std::uint64_t inputs_ = 0;
  std::uint64_t settledAt_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  bool audioFailed_ = false;
  int sampleRate_ = 44100;
  double phase_ = 0;
  // Written by the program's thread and read by the audio thread; 0 means silence.
  std::atomic<int> toneHz_{0};
};

// Finds the largest whole scale whose window fits the usable desktop with 40 units of height to
// spare, but at most 2. If the desktop size is unknown the scale is 1.
int initialScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  int scale = 1;
  while (Graphics::kWidth * (scale + 1) <= usable.w &&
         Graphics::kHeight * (scale + 1) <= usable.h - 40) {
    ++scale;
  }
  return std::min(scale, 2);
}

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// SDL falls back on drivers that draw into memory when it reaches no display, and the
// program would then run where nobody sees it; only a user who names one gets it.
constexpr std::array<std::string_view, 2> kInvisibleDrivers = {"offscreen", "dummy"};
// The video drivers whose windows have a surface of their own in memory.
constexpr std::array<std::string_view, 2> kDriversWithSurface = {"x11", "offscreen"};
constexpr const char* kHowToRunHeadless =
    "; to run without a window, use lbtrough --headless --script FILE";

}  // namespace

std::unique_ptr<Backend> openSdlBackend(std::string& error) {
  const bool driverChosen = isSet("SDL_VIDEODRIVER");
  if (!driverChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    error = std::string("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)") +
            kHowToRunHeadless;
    return nullptr;
  }
  // The program's own handlers (termination_signals.h) take SIGTERM and SIGINT.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverChosen && driver != nullptr &&
      std::find(kInvisibleDrivers.begin(), kInvisibleDrivers.end(), driver) !=
          kInvisibleDrivers.end()) {
    error = std::string("the display cannot be reached (DISPLAY ") +
            (isSet("DISPLAY") ? std::getenv("DISPLAY") : "not set") + ", WAYLAND_DISPLAY " +
            (isSet("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "not set") + ")" +
            kHowToRunHeadless;
    SDL_Quit();
    return nullptr;
  }
  // A 640 x 480 picture in 16 colours is put on the screen fastest by the processor: where
  // the video driver has a window surface of its own (X11 hands it to the server through
  // shared memory), the software renderer draws into it, while a GL renderer first sets up
  // its context (tens of milliseconds before the first frame) and then copies every frame
  // through the GL driver, which without a graphics card is a rasteriser of its own. Other
  // drivers keep SDL's choice; a user may still name a renderer in SDL_RENDER_DRIVER.
  if (driver != nullptr && std::find(kDriversWithSurface.begin(), kDriversWithSurface.end(),
                                     driver) != kDriversWithSurface.end()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const int scale = initialScale();
  SDL_Window* window = SDL_CreateWindow("lbtrough", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Graphics::kWidth * scale, Graphics::kHeight * scale,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   Graphics::kWidth, Graphics::kHeight)
               : nullptr;
  if (!texture) {
    error = SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, Graphics::kWidth, Graphics::kHeight);
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  SDL_StartTextInput();
  // The mouse driver starts with its pointer hidden; the desktop cursor stands for it.
  SDL_ShowCursor(SDL_DISABLE);
  return std::make_unique<SdlBackend>(window, renderer, texture);
}

}  // namespace platform
