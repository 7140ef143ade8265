// The main calculation screen under the menu bar: six framed windows (Fluid
// Data, Sizing Data, Factors, Meter/Pipe Data, Base Conditions, Calculated
// Results), the tag line on row 3 and the indicator row 25.
#pragma once

// Draws the fixed frame, window titles and labels in attr_screen (at
// start-up and after the screen colours change).
void draw_main_frame();
