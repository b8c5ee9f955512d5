/* The floor of the app's start-up: a bare program that opens the same window with SDL's software
 * renderer and draws one line of Japanese text with SDL_ttf, then prints when its first frame was
 * presented, in the app's words (bench/window_figures.sh reads it).
 *
 *   first_frame_floor [FONT.ttf]      # default: the app's Debian font
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <time.h>

int main(int argc, char** argv) {
  const char* font_path = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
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
  const SDL_Rect at = {(540 - line->w) / 2, 400, line->w, line->h};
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
