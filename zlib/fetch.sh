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
listed=$(apt-cache showsrc zlib 2>/dev/null | sed -n 's/^Version: //p' | sort -u)
[ -n "$listed" ] ||
	{ echo "zlib: no source package listed and none in $dir (sh tools/setup.sh adds the source lists)" >&2; exit 1; }

newest_first=
for v in $listed; do
	out= placed=
	for w in $newest_first; do
		if [ -z "$placed" ] && dpkg --compare-versions "$v" gt "$w"; then
			out="$out $v"
			placed=yes
		fi
		out="$out $w"
	done
	[ -n "$placed" ] || out="$out $v"
	newest_first=$out
done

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
