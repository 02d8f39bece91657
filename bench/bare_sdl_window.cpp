// The smallest SDL program that shows a window: opens 640 × 480, presents one frame filled
// with one colour and waits for its window to be closed. bench/first_frame times it as the
// floor of the program's first frame. With --surface it presents through the window surface
// instead of a renderer.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
  const bool surface = argc > 1 && std::strcmp(argv[1], "--surface") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  if (!window) return 1;
  SDL_Renderer* renderer = nullptr;
  if (surface) {
    SDL_Surface* pixels = SDL_GetWindowSurface(window);
    if (!pixels) return 1;
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 0, 0, 170));
    SDL_UpdateWindowSurface(window);
  } else {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 170, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
