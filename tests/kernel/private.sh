# private.sh: clients reach the exported entries (socket, uname, getuid ...) but cannot link
# against an internal sys_ entry, which the image keeps hidden.
top=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail=0

for name in $(awk '!/^[ \t]*(#|$)/ && $1 ~ /^sys_/ { print $1 }' "$top/syscalls/entries.list"); do
	printf 'extern int %s(void);\nint main(void) { return %s(); }\n' "$name" "$name" > "$tmp/private.c"
	if "$EMBER_CC" -o "$tmp/private" "$tmp/private.c" 2>"$tmp/log"; then
		echo "a client linked against $name"
		fail=1
	elif ! grep -q "undefined reference to .$name" "$tmp/log"; then
		echo "linking against $name failed for another reason:"
		cat "$tmp/log"
		fail=1
	fi
done

cat > "$tmp/public.c" <<'END'
#include <unistd.h>
#include <sys/socket.h>
#include <sys/utsname.h>
int main(void)
{
	struct utsname u;
	int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
	if (fd < 0 || close(fd) != 0 || uname(&u) != 0 || u.sysname[0] == 0)
		return 1;
	return getuid() == (uid_t)-1 || getgid() == (gid_t)-1;
}
END
"$EMBER_CC" -Wall -o "$tmp/public" "$tmp/public.c" || { echo "a client of exported entries does not link"; exit 1; }
$EMBER_RUN "$tmp/public" || { echo "the client of exported entries failed"; fail=1; }
exit $fail
