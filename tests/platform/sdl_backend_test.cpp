// The window backend fed with SDL's own events, on SDL's offscreen video driver.
#include "platform/sdl_backend.h"

#include <SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/palette.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // SDL's video and sound drivers keep a few allocations until the process ends.
    __lsan_disable();
#endif
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto backend = openSdlBackend(error);
    ASSERT_NE(backend, nullptr) << error;
    machine_ = &installMachine(std::move(backend));
  }
  void TearDown() override {
    installMachine(std::make_unique<NullBackend>());
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }

  static void pushButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  Machine* machine_ = nullptr;
};

TEST_F(SdlBackendTest, APressAndReleaseBetweenTwoPollsAreSeenAsAClick) {
  MouseDriver& mouse = machine_->mouse;
  pushButton(SDL_MOUSEBUTTONDOWN, 100, 50);
  pushButton(SDL_MOUSEBUTTONUP, 100, 50);
  // A loop reads the place first, then the buttons.
  const MouseStatus place = mouse.position();
  EXPECT_EQ(place.x, 100);
  EXPECT_EQ(place.y, 50);
  EXPECT_EQ(mouse.status().buttons, 1) << "seen once as held";
  EXPECT_EQ(mouse.status().buttons, 0);
}

// The window shows the page by its changed rows: every change must reach the window, a
// change back to what was there before included, and rows far apart changed together.
TEST_F(SdlBackendTest, TheWindowShowsEveryChangeOfThePage) {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; window == nullptr && id < 64; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  Graphics& graphics = machine_->graphics;
  // The window shows a frame at most every 16 ms; a poll after that shows the page.
  const auto show = [&] {
    SDL_Delay(20);
    machine_->backend().service();
    SDL_Delay(20);
    machine_->backend().service();
  };
  const auto shown = [&](int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const int scale = surface->w / Graphics::kWidth;
    const int offsetX = (surface->w - Graphics::kWidth * scale) / 2;
    const int offsetY = (surface->h - Graphics::kHeight * scale) / 2;
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + (offsetY + y * scale) * surface->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + (offsetX + x * scale) * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
  };
  const auto colour = [](int index) {
    return kPaletteArgb[static_cast<std::size_t>(index)] & 0xFFFFFF;
  };
  struct Step {
    const char* what;
    std::vector<std::array<int, 3>> pixels;  // x, y, colour
  };
  const Step steps[] = {
      {"one pixel drawn", {{100, 10, kWhite}}},
      {"drawn over with black", {{100, 10, kBlack}}},
      {"rows far apart", {{5, 3, kLightRed}, {630, 470, kYellow}}},
      {"the top and bottom rows", {{0, 0, kGreen}, {639, 479, kBlue}}},
  };
  for (const Step& step : steps) {
    for (const auto& [x, y, c] : step.pixels) graphics.putPixel(x, y, c);
    show();
    for (const auto& [x, y, c] : step.pixels) {
      EXPECT_EQ(shown(x, y), colour(c)) << step.what << " at " << x << "," << y;
    }
  }
  EXPECT_EQ(shown(100, 10), colour(kBlack)) << "an unchanged row stays as it was";
}

// Where there is no sound card the sound library has its failure to say; a tone is then
// silent, and says nothing either.
TEST_F(SdlBackendTest, AToneWithoutASoundDeviceIsQuiet) {
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  std::FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  ::dup2(::fileno(capture), STDERR_FILENO);
  machine_->backend().startTone(440);
  machine_->backend().stopTone();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::rewind(capture);
  std::string said;
  for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) said += static_cast<char>(c);
  std::fclose(capture);
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace platform
