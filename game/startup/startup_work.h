// What the app still does behind the logo once the first frame is on the screen (drawing the rest
// of the icons, making the board of the day): the title card holds while any is pending and no
// longer. The app sets and clears it; nothing pending unless it says so. The card says when it
// stands still (waiting for the work): nothing on the screen moves then, so the app need not
// redraw it and may give the work longer slices.
#pragma once

namespace startup_work {

void SetPending(bool pending);
[[nodiscard]] bool Pending();

void SetScreenStill(bool still);
[[nodiscard]] bool ScreenStill();

}  // namespace startup_work
