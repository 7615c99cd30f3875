# The small tools a script in an initramfs needs: mkdir, ln, rm, mknod and uname do their work
# on a scratch tree and report failures with status 1; poweroff, reboot and switch_root are
# only asked with bad arguments here (the boot runs them for real). Bad arguments get the
# usage and status 2.
. "$(dirname "$0")/helpers"
d=$tmp/t

run mkdir "$d";                  expect 0 ""
[ -d "$d" ] || fail "no directory"
run mkdir "$d";                  expect 1 ""
expect_error "mkdir: $d: File exists"
run mkdir -p "$d/a/b/c" "$d";    expect 0 ""
[ -d "$d/a/b/c" ] || fail "no nested directories"
run mkdir -m 700 "$d/private";   expect 0 ""
[ "$(stat -c %a "$d/private")" = 700 ] || fail "mode $(stat -c %a "$d/private")"
run mkdir "$d/x/y";              expect 1 ""
expect_error "No such file or directory"

echo text > "$d/file"
run ln -s file "$d/soft";        expect 0 ""
[ "$(readlink "$d/soft")" = file ] || fail "no symbolic link"
run ln "$d/file" "$d/hard";      expect 0 ""
[ "$(stat -c %h "$d/file")" = 2 ] || fail "no hard link"
run ln -s other "$d/soft";       expect 1 ""
expect_error "ln: $d/soft: File exists"
run ln -sf other "$d/soft";      expect 0 ""
[ "$(readlink "$d/soft")" = other ] || fail "-f did not replace the link"

run mknod "$d/pipe" p;           expect 0 ""
[ -p "$d/pipe" ] || fail "no named pipe"
run mknod -m 600 "$d/pipe2" p;   expect 0 ""
[ "$(stat -c %a "$d/pipe2")" = 600 ] || fail "mode $(stat -c %a "$d/pipe2")"
if mknod "$tmp/probe" c 1 3 2>/dev/null; then
	run mknod "$d/null" c 1 3;   expect 0 ""
	[ "$(stat -c '%F %t:%T' "$d/null")" = "character special file 1:3" ] ||
		fail "made $(stat -c '%F %t:%T' "$d/null")"
	run mknod "$d/blk" b 254 16; expect 0 ""
	[ "$(stat -c '%F %t:%T' "$d/blk")" = "block special file fe:10" ] ||
		fail "made $(stat -c '%F %t:%T' "$d/blk")"
else
	echo "SKIP: no device nodes may be made here"
fi
run mknod "$d/pipe" p;           expect 1 ""
expect_error "mknod: $d/pipe: File exists"

run rm "$d/a";                   expect 1 ""
expect_error "rm: $d/a: Is a directory"
run rm "$d/missing";             expect 1 ""
expect_error "No such file or directory"
run rm -f "$d/missing";          expect 0 ""
mkdir "$tmp/outside" && echo keep > "$tmp/outside/keep"
ln -s "$tmp/outside" "$d/a/out"
run rm -r "$d/a" "$d/file" "$d/soft"; expect 0 ""
[ -e "$d/a" ] || [ -e "$d/file" ] || [ -L "$d/soft" ] && fail "left $(ls "$d")"
[ -f "$tmp/outside/keep" ] || fail "followed a link"

run uname;                       expect 0 "Linux
"
run uname -r;                    expect 0 "$(uname -r)
"
run uname -s -m;                 expect 0 "Linux armv7l
"
run uname -a
[ "$status" = 0 ] && [ "$(wc -w < "$tmp/out")" -ge 5 ] || fail "uname -a: $(cat "$tmp/out")"

for args in "mkdir" "mkdir -m 9 x" "mkdir -q x" "ln" "ln a" "ln -x a b" "rm" "rm -x a" \
	"mknod" "mknod x" "mknod x b 1" "mknod x q 1 2" "mknod x p 1 2" "mknod x c 1 z" \
	"uname -x" "uname x" "poweroff x" "poweroff -x" "switch_root" "switch_root /new"; do
	run $args;                   expect 2 ""
	expect_error "usage: ${args%% *}"
done
finish
