# A client built exactly as Debian builds its packages: the CFLAGS, CPPFLAGS and LDFLAGS that
# dpkg-buildflags prints for armhf, by default and with every hardening feature, links and
# runs; its stack protector and checked calls are really in it.
top=$(cd ../.. && pwd)
cc=$top/build/bin/ember-cc run=$top/build/bin/ember-run
command -v dpkg-buildflags >/dev/null || { echo "dpkg-buildflags is missing (package dpkg-dev)"; exit 1; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cat > "$tmp/client.c" <<'C'
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static char greeting[32];

__attribute__((constructor)) static void prepare(void)
{
	strcpy(greeting, "hardened");
}

int main(int argc, char **argv)
{
	char line[48];
	size_t n = (size_t)argc + 6;
	/* a length known only at run time goes through the checked read */
	ssize_t got = read(0, line, n);
	if (got < 0)
		got = 0;
	snprintf(line + got, sizeof line - (size_t)got, " %s %s", greeting, argv[0][0] ? "ran" : "");
	puts(line);
	return 0;
}
C
for options in "" "hardening=+all"; do
	flags=
	for kind in CFLAGS CPPFLAGS LDFLAGS; do
		flags="$flags $(DEB_HOST_ARCH=armhf DEB_BUILD_MAINT_OPTIONS=$options dpkg-buildflags --get $kind)" || exit 1
	done
	echo "flags (${options:-default}):$flags"
	# shellcheck disable=SC2086
	$cc $flags -o "$tmp/client" "$tmp/client.c" 2>"$tmp/err" || { cat "$tmp/err"; exit 1; }
	[ -s "$tmp/err" ] && { echo "warnings:"; cat "$tmp/err"; }
	syms=$(arm-linux-gnueabihf-nm "$tmp/client")
	for name in __stack_chk_guard __read_chk; do
		echo "$syms" | grep -q " $name\$" || { echo "the client does not use $name"; exit 1; }
	done
	out=$(printf 'abcdefg' | $run "$tmp/client")
	[ "$out" = "abcdefg hardened ran" ] || { echo "the client printed '$out'"; exit 1; }
done
