// calendar.h: the calendar arithmetic shared by the time conversions and strftime.
#ifndef EMBER_TIME_CALENDAR_H
#define EMBER_TIME_CALENDAR_H

#include <time.h>

namespace ember {

bool is_leap_year(long long year);
// Days of the year before the first of month (0..11).
int days_in_year_before_month(long long year, int month);
// Fills every field of *tm; false with EOVERFLOW when the year does not fit tm_year.
bool seconds_to_tm(time_t t, struct tm *tm);

}

#endif
