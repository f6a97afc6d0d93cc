#pragma once
// Which pictures the story's commands draw, and the values the archive has pictures for:
// background v is picture 12 + v, face v picture 13 + v through mask 19 + v, portrait v
// picture 25 + v through mask 28 + v.
namespace tess {

inline constexpr int BackgroundBase = 12;
inline constexpr int FaceBase = 13, FaceMaskBase = 19;
inline constexpr int PortraitBase = 25, PortraitMaskBase = 28;
inline constexpr int KeepBackground = 2;  // the background value that leaves the picture as it is

inline constexpr int StoryBackgroundCount = 2;  // backgrounds 0 and 1
inline constexpr int FaceCount = 6;             // faces 1..6
inline constexpr int PortraitCount = 3;         // portraits 1..3

}  // namespace tess
