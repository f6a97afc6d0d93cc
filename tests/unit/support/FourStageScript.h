#pragma once
// A whole story in little: the header, "*op", four matches with a scene for each outcome, a choice
// of three options after the first, an ending reached by a jump, the end notice and the
// introduction's blocks. Every face, portrait and CG is shown once; it passes every check.
// Line numbers in the comments count from 1, as the checker prints them.
#include <string>
#include <vector>

namespace tess::test {

inline const std::vector<std::string> FourStageScript = {
    "背景=1", "ＣＧ=2", "対戦=3", "終了=4", "顔=5", "立ち絵=6", "選択=7", "分岐=8",  // 1-8
    "部屋=0", "そのまま=2",                                                          // 9-10
    "メイド顔=1", "メイド顔4=4", "笑顔=2", "驚き=$3", "むくれ=0x5", "照れ=6",        // 11-16
    "立ち=1", "あわて=2", "勝ち=3",                                                  // 17-19
    "*op", "背景=部屋", "はじめの頁", "＜", "ＣＧ=mei02t.bmp",                       // 20-24
    "顔=笑顔", "顔の横の頁", "立ち絵=立ち", "二行の頁", "その二行目", "対戦=一", "1",  // 25-31
    "*maid_1", "背景=部屋", "ＣＧ=od02t.bmp",                                        // 32-34
    "選択=話題", "一つ目", "二つ目", "三つ目", "1", "2", "1",                        // 35-41
    "*maid_1_b", "背景=そのまま", "対戦=二", "2",                                    // 42-45
    "*maid_com_1", "背景=部屋", "顔=驚き", "驚いた頁", "対戦=二", "2",                // 46-51
    "*maid_com_2", "背景=部屋", "立ち絵=あわて", "あわてた頁", "対戦=二", "2",        // 52-57
    "*maid_change_1", "背景=部屋", "対戦=二", "2",                                   // 58-61
    "*maid_2", "背景=部屋", "ＣＧ=beb03t.bmp", "対戦=三", "3",                       // 62-66
    "*maid_2_b", "背景=部屋", "対戦=三", "3",                                        // 67-70
    "*maid_3", "背景=部屋", "顔=むくれ", "むくれた頁", "対戦=四", "4",                // 71-76
    "*maid_3_b", "背景=部屋", "対戦=四", "4",                                        // 77-80
    "*maid_4", "背景=部屋", "分岐=結び", "1",                                        // 81-84
    "*maid_4_b", "背景=部屋", "分岐=結び", "1",                                      // 85-88
    "*end_1", "ＣＧ=s02t.bmp", "顔=照れ", "照れた頁", "立ち絵=勝ち",                  // 89-93
    "ＣＧ=sm01t.bmp", "終了=完", "0",                                                // 94-96
    "*sel_1", "盤の上の一行", "END", "*sel_2_1", "先手", "END",                      // 97-102
    "*sel_2_2", "後手", "END", "*sel_3", "始め", "END",                              // 103-108
    "*sel_m1", "一言", "END", "*sel_m2_1", "先手の一言", "END",                      // 109-114
    "*sel_m2_2", "後手の一言", "END", "*sel_m3", "最後の一言", "END",                // 115-120
};

}  // namespace tess::test
