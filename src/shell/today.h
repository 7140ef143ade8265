// Today's date in the calculation record.
#pragma once

// Stores the date into `today`, formats `date_text` as "%3s %2d, %4d"
// ("Dec  2, 2026") and copies it into `calc_date`.  month is 1..12; another
// month gives a blank abbreviation.
void set_record_date(int day, int month, int year);
// The same with the local date of the system.
void set_record_date_today();
