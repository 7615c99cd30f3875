#!/bin/sh
# fetch.sh PACKAGE DIR: brings a Debian source package into DIR and points DIR/source at the
# unpacked tree, newest listed version first. When the archive holds the original tarball but
# not the Debian part, the download fails after fetching the tarball; the tarball, checked
# against the sums the package's .dsc lists, is then unpacked alone. DIR/form says which of the
# two was unpacked. A tree already in place is used as it is, so later builds need no network.
set -e
pkg=$1 dir=$2
[ -f "$dir/source/.unpacked" ] && exit 0

for tool in apt-get apt-cache dpkg-source dpkg tar sha256sum; do
	command -v $tool >/dev/null 2>&1 ||
		{ echo "$pkg: $tool is missing (sh tools/setup.sh installs it)" >&2; exit 1; }
done
newest_first=$(sh "$(dirname "$0")/../../../tools/source-versions.sh" "$pkg")
[ -n "$newest_first" ] ||
	{ echo "$pkg: no source package listed and none in $dir (sh tools/setup.sh adds the source lists)" >&2; exit 1; }

# The original tarball alone: its sum must be the one the .dsc lists, and it must unpack into
# one top directory, which becomes the tree.
original_only() {
	dsc=$(ls "$tmp"/*.dsc 2>/dev/null | head -n 1)
	[ -n "$dsc" ] || return 1
	orig=$(ls "$tmp"/*.orig.tar.* 2>/dev/null | head -n 1)
	[ -n "$orig" ] || return 1
	want=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$dsc" |
		awk -v f="${orig##*/}" '$3 == f { print $1 }')
	got=$(sha256sum "$orig" | cut -d' ' -f1)
	[ -n "$want" ] && [ "$want" = "$got" ] || { echo "$pkg: ${orig##*/} does not match its sum" >&2; return 1; }
	mkdir "$tmp/unpack"
	tar -xf "$orig" -C "$tmp/unpack" || return 1
	[ "$(ls "$tmp/unpack" | wc -l)" = 1 ] || return 1
	mv "$tmp/unpack"/* "$tmp/tree"
	echo "original tarball ${orig##*/} (the archive lacks the Debian part of $pkg $v)" > "$tmp/form"
}

mkdir -p "$dir"
for v in $newest_first; do
	# Unpacked beside the final place and renamed into it, so an interrupted fetch leaves nothing
	# that looks complete.
	tmp=$(mktemp -d "$dir/.fetch.XXXXXX")
	if (cd "$tmp" && apt-get source --download-only -qq "$pkg=$v" >"$tmp/download.log" 2>&1); then
		dpkg-source -q -x "$tmp"/*.dsc "$tmp/tree" >"$tmp/unpack.log" 2>&1 &&
			echo "Debian source package $pkg $v" > "$tmp/form" || rm -rf "$tmp/tree"
	else
		original_only || rm -rf "$tmp/tree"
	fi
	if [ -d "$tmp/tree" ]; then
		chmod 755 "$tmp"
		touch "$tmp/tree/.unpacked"
		name=$(echo "$v" | tr ':' '_')
		rm -rf "$dir/$name"
		mv "$tmp" "$dir/$name"
		ln -sfn "$name/tree" "$dir/source"
		ln -sfn "$name/form" "$dir/form"
		echo "$pkg: $(cat "$dir/form") in $dir/$name"
		exit 0
	fi
	cat "$tmp"/*.log >&2 2>/dev/null || true
	rm -rf "$tmp"
	echo "$pkg: version $v could not be fetched, trying an older one" >&2
done
echo "$pkg: no listed version of the source package could be fetched" >&2
exit 1
