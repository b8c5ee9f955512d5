/* The floor of the app's start-up: a bare program that opens the same window with SDL's software
 * renderer and draws one line of Japanese text with SDL_ttf, then prints when its first frame was
 * presented, in the app's words (bench/window_figures.sh reads it).
 *
 *   first_frame_floor [WIDTHxHEIGHT] [FONT.ttf]   # default: 540x960, the app's Debian font
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <time.h>

int main(int argc, char** argv) {
  int width = 540, height = 960;
  int arg = 1;
  if (argc > arg && sscanf(argv[arg], "%dx%d", &width, &height) == 2) ++arg;
  const char* font_path = argc > arg ? argv[arg] : "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
  TTF_Font* font = TTF_OpenFont(font_path, 48);
  if (!renderer || !font) {
    fprintf(stderr, "no window or font: %s\n", SDL_GetError());
    return 1;
  }
  const SDL_Color ink = {60, 50, 40, 255};
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "さんすう れんしゅうドリル", ink);
  SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
  SDL_SetRenderDrawColor(renderer, 255, 250, 235, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect at = {(width - line->w) / 2, height * 5 / 12, line->w, line->h};
  SDL_RenderCopy(renderer, text, NULL, &at);
  SDL_RenderPresent(renderer);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  fprintf(stderr, "first frame presented at %lld ns\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
  }
  SDL_DestroyTexture(text);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
