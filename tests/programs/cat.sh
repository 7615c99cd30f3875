# cat copies files and standard input ("-" or no argument) in order; a missing file is reported
# with its name, the others are still copied, and the status is 1; an option gets the usage.
. "$(dirname "$0")/helpers"
printf 'first\n' > "$tmp/a"
printf 'second, no newline' > "$tmp/b"
: > "$tmp/empty"
head -c 70000 /dev/zero | tr '\0' 'x' > "$tmp/big"

run cat "$tmp/a" "$tmp/b";              expect 0 "first
second, no newline"
run cat "$tmp/empty";                   expect 0 ""
run cat "$tmp/big";                     expect 0 "$(cat "$tmp/big")"
run cat "$tmp/missing" "$tmp/a";        expect 1 "first
"
expect_error "cat: $tmp/missing: No such file or directory"
run cat "$tmp";                         expect 1 ""
expect_error "cat: $tmp: Is a directory"
run cat -u "$tmp/a";                    expect 2 ""
expect_error "usage: cat"
printf 'from stdin\n' > "$tmp/in"
run cat;                                expect 0 "from stdin
"
run cat "$tmp/a" - "$tmp/a";            expect 0 "first
from stdin
first
"
finish
