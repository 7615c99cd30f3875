# headers.sh: the headers of the kernel layer build in the C and C++ dialects that system tools
# still use, with the headers' own diagnostics shown; and <fcntl.h> alone gives a client
# everything that open, fcntl and struct flock are used with.
include=$(dirname "$EMBER_CC")/../sysroot/include
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail=0

headers=$(cd "$include" && ls unistd.h fcntl.h signal.h time.h poll.h sched.h utime.h dirent.h \
	stdint.h sys/*.h)
for h in $headers; do
	printf '#include <%s>\n#include <%s>\n' "$h" "$h" > "$tmp/one.c"
	cp "$tmp/one.c" "$tmp/one.cpp"
	for dialect in "-std=c89" "-std=c99 -pedantic-errors -Wsystem-headers -Wall -Wextra -Werror"; do
		"$EMBER_CC" $dialect -c -o "$tmp/one.o" "$tmp/one.c" 2>"$tmp/log" ||
			{ echo "$h in C with $dialect:"; cat "$tmp/log"; fail=1; }
	done
	"$EMBER_CC" -std=c++98 -Wsystem-headers -Wall -Wextra -Werror -c -o "$tmp/one.o" "$tmp/one.cpp" 2>"$tmp/log" ||
		{ echo "$h in C++98:"; cat "$tmp/log"; fail=1; }
done
# Together, as a tool that includes many of them does: no type is defined twice (C99 does
# not allow that, and the compiler keeps quiet about it inside system headers).
for h in $headers; do printf '#include <%s>\n' "$h"; done > "$tmp/all.c"
twice=$("$EMBER_CC" -std=gnu11 -E -P "$tmp/all.c" |
	sed -n -e 's/^typedef .*[^A-Za-z_0-9]\([A-Za-z_][A-Za-z_0-9]*\);$/\1/p' \
	       -e 's/^} *\([A-Za-z_][A-Za-z_0-9]*\);$/\1/p' | sort | uniq -d)
[ -z "$twice" ] || { echo "defined more than once:" $twice; fail=1; }

cat > "$tmp/fcntl.c" <<'END'
#include <fcntl.h>
static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
static const mode_t modes[] = {S_IRWXU, S_IRUSR, S_IWUSR, S_IXUSR, S_IRWXG, S_IRGRP, S_IWGRP,
                               S_IXGRP, S_IRWXO, S_IROTH, S_IWOTH, S_IXOTH, S_ISUID, S_ISGID,
                               S_ISVTX, S_IFMT, S_IFREG, S_IFDIR};
int lock_and_create(int fd, const char *path, int i)
{
	struct flock lock = {F_WRLCK, 0, 0, 0, 0};
	lock.l_whence = (short)whence[i % 3];
	if (fcntl(fd, F_SETLK, &lock) != 0)
		return -1;
	return open(path, O_WRONLY | O_CREAT, modes[i % 18]);
}
END
"$EMBER_CC" -std=gnu11 -Wall -Werror -c -o "$tmp/fcntl.o" "$tmp/fcntl.c" ||
	{ echo "a client of <fcntl.h> alone does not build"; fail=1; }
exit $fail
