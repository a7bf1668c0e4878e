#pragma once

namespace vork {

/// The switches that the board shares with the game layer, the level, the prop bar and the tip popup. All are false
/// when a level starts.
struct BoardFlags {
    /// A finger is down. Kept by the game layer.
    bool touchActive = false;
    /// Set while the level is won or lost.
    bool levelOver = false;

    /// A board tutorial is running (levels 1 to 4 and 6).
    bool isShowNewFirstHelp = false;
    /// A prop tip is running (levels 7, 8, 12 and 14).
    bool propTip = false;
    /// While a tip shows, a touch moves it on and reaches the board. The tip popup sets this after a moment.
    bool touchThrough = false;

    /// The level's new prop waits for its first tap, and no touch starts anything. The prop bar clears this.
    bool firstTapTip = false;
    /// The new prop waits to be applied to the tip's cell.
    bool applyTip = false;
    /// The tip's chain has yet to be drawn: the props that came before keep still, and so does the new one once it has
    /// made its piece.
    bool chainTip = false;

    bool isTipShowing() const { return isShowNewFirstHelp || propTip; }
};

} // namespace vork
