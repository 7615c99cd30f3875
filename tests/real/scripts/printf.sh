# The printf built-in: conversions, widths, flags, escapes, reuse of the format.
printf '%s|%5s|%-5s|%.2s|\n' abc abc abc abc
printf '%d|%5d|%-5d|%05d|%+d|% d|\n' 42 42 42 42 42 42
printf '%x %X %o %#x %#o %u\n' 255 255 8 255 8 3000000000
printf '%d %d %d\n' -17 0x1f 010
printf '%d\n' 9223372036854775807 -9223372036854775808
printf '%c%c%c\n' abc d e
printf '%b\n' 'tab\tand\nnewline' 'octal \0101'
printf 'escapes: \\ \a\b\f\v| \101 \x41? %%\n' | od -c | sed 's/  */ /g'
printf '%s-%s\n' 1 2 3 4 5
printf 'no conversions\n' extra args
printf '%s %d [%s]\n' only
printf "%d\n" "'A" '"B'
printf '%*d|%-*d|\n' 6 1 6 2
printf '%.3d %.0s|\n' 7 hidden
printf '%i %5.3d\n' 12 5
printf '%s\n' "with
newline"
printf 'x%sy\n' ''
printf '%d\n' abc 2>&1 | sed 's/^[^:]*: [0-9]*: //'
