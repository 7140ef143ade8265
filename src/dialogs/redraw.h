// The redraw a dialog needs between its steps: the screen it runs over is
// drawn again from the record.  The command that opens the dialog hands it
// in (the main calculation screen's redraw); dialogs never reach up to that
// screen themselves, and the command redraws once more when the dialog
// returns.
#pragma once

using Redraw = void (*)();
