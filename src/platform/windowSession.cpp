#include "windowSession.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  std::unique_ptr<WindowSession> session(new WindowSession());
  if (!session->video_.Ready()) return Problem{std::string("The window cannot open: ") + SDL_GetError()};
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
  session->renderer_.reset(SDL_CreateRenderer(session->window_.get(), -1, 0));
  if (!session->renderer_) return Problem{std::string("The window cannot draw: ") + SDL_GetError()};
  session->texture_.reset(SDL_CreateTexture(session->renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, WindowPicture::kWidth, kPictureHeight));
  if (!session->texture_) return Problem{std::string("The window cannot draw: ") + SDL_GetError()};
  return session;
}

void WindowSession::Show(const WindowPicture& picture) noexcept {
  if (picture.Height() != pictureHeight_) textureStale_ = true;
  pictureHeight_ = picture.Height();
  rows_ = picture.Rows();
  cellHeight_ = picture.CellHeightDots();
  const SDL_Rect source{0, 0, picture.Width(), pictureHeight_};
  const int from = textureStale_ ? 0 : picture.ChangedFrom();
  const int to = textureStale_ ? pictureHeight_ : picture.ChangedTo();
  if (to > from) {
    const SDL_Rect band{0, from, picture.Width(), to - from};
    SDL_UpdateTexture(texture_.get(), &band, picture.Pixels() + static_cast<size_t>(from) * picture.Width(),
                      picture.Width() * 4);
  }
  textureStale_ = false;
  const PictureRect place = Placement();
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), &source, &target);
  SDL_RenderPresent(renderer_.get());
  damaged_ = false;
}

PictureRect WindowSession::Placement() const noexcept {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0)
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
