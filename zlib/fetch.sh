#!/bin/sh
# fetch.sh DIR: brings zlib's Debian source package into DIR and points DIR/source at the
# unpacked tree. The newest version the archive lists comes first; a listed version whose files
# the mirror no longer holds is passed over. A tree already unpacked is used as it is, so a build
# without the network needs nothing more.
set -e
dir=$1
[ -f "$dir/source/zlib.h" ] && exit 0

for tool in apt-get apt-cache dpkg-source; do
	command -v $tool >/dev/null 2>&1 ||
		{ echo "zlib: $tool is missing (sh tools/setup.sh installs it)" >&2; exit 1; }
done
newest_first=$(sh "$(dirname "$0")/../tools/source-versions.sh" zlib)
[ -n "$newest_first" ] ||
	{ echo "zlib: no source package listed and none in $dir (sh tools/setup.sh adds the source lists)" >&2; exit 1; }

mkdir -p "$dir"
for v in $newest_first; do
	# Unpacked beside the final place and renamed into it, so an interrupted fetch leaves nothing
	# that looks complete.
	tmp=$(mktemp -d "$dir/.fetch.XXXXXX")
	if (cd "$tmp" && apt-get source --download-only -qq "zlib=$v" >/dev/null 2>&1) &&
		dpkg-source -q -x "$tmp"/zlib_*.dsc "$tmp/tree" >"$tmp/unpack.log" 2>&1; then
		chmod 755 "$tmp"
		name=$(echo "$v" | tr ':' '_')
		rm -rf "$dir/$name"
		mv "$tmp" "$dir/$name"
		ln -sfn "$name/tree" "$dir/source"
		echo "zlib: source package $v in $dir/$name"
		exit 0
	fi
	[ -f "$tmp/unpack.log" ] && cat "$tmp/unpack.log" >&2
	rm -rf "$tmp"
	echo "zlib: version $v could not be fetched, trying an older one" >&2
done
echo "zlib: no listed version of the source package could be fetched" >&2
exit 1
