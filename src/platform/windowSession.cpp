#include "windowSession.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace platform {
namespace {

constexpr int kPictureHeight = 400;  // the tallest picture: 25 x 16 and 50 x 8

int FirstScale(const WindowOptions& options) noexcept {
  if (options.scale > 0) return options.scale;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  // Room for the window's frame: nine tenths of the desktop.
  const int scale = std::min(usable.w * 9 / 10 / WindowPicture::kWidth, usable.h * 9 / 10 / kPictureHeight);
  return std::clamp(scale, 1, 2);
}

std::optional<WindowPlace> ReadPlace(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseWindowPlace(text);
}

}  // namespace

WindowSession::~WindowSession() {
  if (placeFile_.empty() || !window_) return;
  WindowPlace place;
  place.fullScreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!place.fullScreen) {
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
  }
  place.x = windowed_.x;
  place.y = windowed_.y;
  place.width = windowed_.w;
  place.height = windowed_.h;
  if (place.width > 0 && place.height > 0) std::ofstream(placeFile_, std::ios::trunc) << WindowPlaceText(place);
}

Result<std::unique_ptr<WindowSession>, Problem> WindowSession::Open(const WindowOptions& options) {
  // The terminal's signals keep their own meaning (SDL would turn Ctrl-C
  // into a request to close), and a desktop compositor stays on.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  std::unique_ptr<WindowSession> session(new WindowSession());
  if (!session->video_.Ready()) return Problem{std::string("The window cannot open: ") + SDL_GetError()};
  // Under X the window's dots go straight to the server (shared memory
  // where it has it), and SDL's offscreen window keeps them in memory, not
  // through a GL texture that would be drawn again whole for each frame;
  // other drivers (Wayland has no surface of its own) keep SDL's choice.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "offscreen"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = FirstScale(options);
  // Where the window of the start before was left, or centred at the scale.
  const auto place = ReadPlace(options.placeFile);
  SDL_Rect rect{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                WindowPicture::kWidth * scale, kPictureHeight * scale};
  if (place) rect = {place->x, place->y, place->width, place->height};
  const uint32_t flags = SDL_WINDOW_RESIZABLE | (place && place->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  session->window_.reset(SDL_CreateWindow(options.title.c_str(), rect.x, rect.y, rect.w, rect.h, flags));
  if (!session->window_) return Problem{std::string("The window cannot open: ") + SDL_GetError()};
  session->placeFile_ = options.placeFile;
  session->windowed_ = rect;
  SDL_SetWindowMinimumSize(session->window_.get(), WindowPicture::kWidth, kPictureHeight);
  if (!SDL_GetWindowSurface(session->window_.get()))
    return Problem{std::string("The window cannot draw: ") + SDL_GetError()};
  return session;
}

void WindowSession::Show(const WindowPicture& picture) noexcept {
  // The window's own surface, in its own pixel format; a new one after a
  // resize, which also marks the window damaged.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) return;
  const PictureRect place = FitPicture(surface->w, surface->h, picture.Width(), picture.Height());
  // Everything again (the black border too) when the window or the picture
  // changed its size or the window lost its dots; else the changed rows.
  const bool whole = damaged_ || place != shownPlace_ || surface->w != shownWidth_ || surface->h != shownHeight_;
  const int from = whole ? 0 : picture.ChangedFrom();
  const int to = whole ? picture.Height() : picture.ChangedTo();
  pictureHeight_ = picture.Height();
  rows_ = picture.Rows();
  cellHeight_ = picture.CellHeightDots();
  if (to <= from && !whole) return;
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  const SDL_PixelFormat& format = *surface->format;
  const bool native = format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000 && format.Gmask == 0x0000FF00 &&
                      format.Bmask == 0x000000FF;
  const bool fits = place.x >= 0 && place.y >= 0 && place.x + place.width <= surface->w &&
                    place.y + place.height <= surface->h;
  const SDL_Rect band{place.x, place.y + from * place.scale, place.width, (to - from) * place.scale};
  const uint32_t* dots = picture.Pixels() + static_cast<size_t>(from) * static_cast<size_t>(picture.Width());
  if (native && fits) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* target = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(band.y) * surface->pitch +
                   static_cast<ptrdiff_t>(band.x) * 4;
    ScaleDots(dots, picture.Width(), to - from, place.scale, reinterpret_cast<uint32_t*>(target),
              static_cast<size_t>(surface->pitch) / 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    // Another pixel format, or a window smaller than the picture: scaled
    // first, then converted and cut to the window by SDL.
    scaled_.resize(static_cast<size_t>(band.w) * static_cast<size_t>(band.h));
    ScaleDots(dots, picture.Width(), to - from, place.scale, scaled_.data(), static_cast<size_t>(band.w));
    const std::unique_ptr<SDL_Surface, SdlDeleter> rows(
        SDL_CreateRGBSurfaceWithFormatFrom(scaled_.data(), band.w, band.h, 32, band.w * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!rows) return;
    SDL_SetSurfaceBlendMode(rows.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at = band;
    SDL_BlitSurface(rows.get(), nullptr, surface, &at);
  }
  const SDL_Rect all{0, 0, surface->w, surface->h};
  SDL_Rect sent{};
  if (whole)
    SDL_UpdateWindowSurface(window_.get());
  else if (SDL_IntersectRect(&band, &all, &sent))
    SDL_UpdateWindowSurfaceRects(window_.get(), &sent, 1);
  shownPlace_ = place;
  shownWidth_ = surface->w;
  shownHeight_ = surface->h;
  damaged_ = false;
}

PictureRect WindowSession::Placement() const noexcept {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return FitPicture(width, height, WindowPicture::kWidth, pictureHeight_);
}

CellPosition WindowSession::CellUnder(int x, int y) const noexcept {
  return CellAt(Placement(), rows_, cellHeight_, x, y);
}

void WindowSession::ToggleFullScreen() noexcept {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) {
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
  }
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  damaged_ = true;
}

void WindowSession::SetKeyboardGrab(bool on) noexcept {
  SDL_SetWindowKeyboardGrab(window_.get(), on ? SDL_TRUE : SDL_FALSE);
}

}  // namespace platform
