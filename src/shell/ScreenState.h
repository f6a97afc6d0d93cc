#pragma once
#include <cstdint>
#include <string_view>

namespace tess {

// The screens of the game, as stored in CurrentScreen. Value 9 is never assigned; every dispatch
// does nothing for it.
enum class ScreenState : int32_t {
  Logo = 0,
  Title = 1,
  Gallery = 2,
  Match = 3,
  Choice = 4,
  CgShow = 5,
  Story = 6,
  EndNotice = 7,
  GalleryView = 8,
  Retry = 10,
  MatchIntro = 11,
};

// The screen's name ("Title"), or an empty view for a value without one.
std::string_view ScreenName(ScreenState s);

}  // namespace tess
