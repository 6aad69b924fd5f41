#pragma once
/// The script of a level's tutorial: the text resource "Data/guide/lv<N>.txt", one JSON object with the number of
/// steps ("guideListCount", a number or a text) and the steps under "guideList" as "Setp1", "Setp2", ... Each step
/// names every key of `GuideStep`; a missing key, a bad number or a grid smaller than the board is an error.
#include "board/level/level_manager.h"

#include <optional>
#include <string>
#include <string_view>

namespace hud {

/// One step of a tutorial, as its script gives it.
struct GuideStep {
    std::string BtnText;         // not empty: the step shows the next button
    std::string sText;           // the bubble's language key; empty: no bubble
    int sTextX = 0, sTextY = 0;  // where the bubble stands on the overlay
    std::string SpecialUI;       // the level screen's part lifted above the mask; "END" on the last step
    int isguideCandyContr = 0;   // 1: the step waits for the guided swap
    /// The cell marks, [row][col] with row 0 at the bottom; none when the step marks no cell.
    std::optional<board::LayerGrid> GuideObj;
};

/// The resource of level `level`'s script.
std::string guideScriptPath(int level);

/// Reads step `number` (from 1) of the script `text` for a board `visible` cells large. Nothing when `number` is past
/// the script's count. Throws `engine::DataError` naming `file` and what is wrong.
std::optional<GuideStep> readGuideStep(std::string_view text, const std::string& file, int number, board::Size visible);

}  // namespace hud
