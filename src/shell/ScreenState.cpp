/*
 * Turns a screen value into its name; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "shell/ScreenState.h"

namespace tess {

std::string_view ScreenName(ScreenState s) {
  switch (s) {
    case ScreenState::Logo: return "Logo";
    case ScreenState::Title: return "Title";
    case ScreenState::Gallery: return "Gallery";
    case ScreenState::Match: return "Match";
    case ScreenState::Choice: return "Choice";
    case ScreenState::CgShow: return "CgShow";
    case ScreenState::Story: return "Story";
    case ScreenState::EndNotice: return "EndNotice";
    case ScreenState::GalleryView: return "GalleryView";
    case ScreenState::Retry: return "Retry";
    case ScreenState::MatchIntro: return "MatchIntro";
  }
  // Reached for value 9 or another number without an enumerator.
  return {};
}

}  // namespace tess
