// The window backend fed with SDL's own events, on SDL's offscreen video driver.
#include "platform/sdl_backend.h"

#include <SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/machine.h"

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
