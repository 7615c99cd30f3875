# ember-cc takes -lc and -lz, which build files written for other systems pass, and drops them:
# the image holds both, and the client links and runs as without them.
top=$(cd ../.. && pwd)
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
cat > "$tmp/z.c" <<'C'
#include <string.h>
#include <zlib.h>
int main(void) { return strcmp(zlibVersion(), ZLIB_VERSION) == 0 ? 7 : 1; }
C
"$top/build/bin/ember-cc" -o "$tmp/z" "$tmp/z.c" -lz -lc || exit 1
"$top/build/bin/ember-run" "$tmp/z"
[ $? = 7 ] || { echo "the client linked with -lz -lc did not run"; exit 1; }
# Any other library is refused (tests/tools/flags checks the message).
"$top/build/bin/ember-cc" -o "$tmp/y" "$tmp/z.c" -lno-such-library 2>/dev/null &&
	{ echo "-lno-such-library was dropped"; exit 1; }
exit 0
