#!/bin/sh
# run.sh: builds every benchmark program against ember and each peer C library installed here,
# runs each under the emulator with the counting plugin and prints one table. It never fails:
# what cannot be built or measured is left out with a note.
# Environment: EMBER_CACHE (download cache), CROSS (tool prefix), BENCH (programs to run),
# BENCH_PROFILE=1 (also write each run's instructions per function to build/bench/NAME.LIB.prof).
top=$(pwd)
cross=${CROSS:-arm-linux-gnueabihf-}
cache=${EMBER_CACHE:-$HOME/.cache/ember}
out=$top/build/bench
mkdir -p "$out/work"
notes=

note() { notes="$notes
- $*"; }

# --- the counting plugin, built against the header of the installed emulator's own version ---
plugin=$out/count.so
version=$(dpkg-query -W -f='${source:Version}' qemu-user 2>/dev/null)
header_dir=$cache/qemu-plugin-$(echo "$version" | tr ':' '_')
if [ ! -f "$header_dir/qemu-plugin.h" ] && [ -n "$version" ]; then
	echo "bench: fetching the emulator's plugin header (qemu $version source) into $cache"
	src=$cache/qemu-src.tmp
	rm -rf "$src"
	mkdir -p "$src" "$header_dir"
	(cd "$src" && apt-get source --download-only -qq "qemu=$version" >/dev/null 2>&1)
	tarball=$(ls "$src"/qemu_*.orig.tar.* 2>/dev/null | head -1)
	[ -n "$tarball" ] && tar -xf "$tarball" -C "$src" --wildcards '*/include/qemu/qemu-plugin.h' 2>/dev/null &&
		cp "$src"/*/include/qemu/qemu-plugin.h "$header_dir/"
	# Only the header is kept.
	rm -rf "$src"
fi
if [ ! -f "$header_dir/qemu-plugin.h" ]; then
	echo "bench: no qemu-plugin.h for qemu ${version:-(not installed)}: cannot count; nothing measured"
	exit 0
fi
if [ ! -f "$plugin" ] || [ bench/plugin/count.c -nt "$plugin" ]; then
	${HOSTCC:-cc} -O2 -shared -fPIC -Wall -I "$header_dir" -o "$plugin" bench/plugin/count.c || {
		echo "bench: the counting plugin does not build; nothing measured"; exit 0; }
fi

# --- the libraries ---
musl_cc=${cross%-gnueabihf-}-musleabihf-gcc
diet=/usr/lib/${cross%-}/diet/lib-arm
libs=ember
[ -x "$(command -v "${cross}gcc")" ] && libs="$libs glibc"
[ -x "$(command -v "$musl_cc")" ] && libs="$libs musl" || note "musl: not installed (musl-dev:armhf)"
[ -f "$diet/libc.a" ] && libs="$libs dietlibc" || note "dietlibc: not installed (dietlibc-dev:armhf)"

build() { # lib source output
	case $1 in
	ember) build/bin/ember-cc -O2 -o "$3" "$2" ;;
	glibc) "${cross}gcc" -O2 -static -o "$3" "$2" ;;
	musl) "$musl_cc" -O2 -static -o "$3" "$2" ;;
	dietlibc) "${cross}gcc" -O2 -static -nostdlib -nostdinc -isystem /usr/include/diet \
		-isystem "$("${cross}gcc" -print-file-name=include)" -o "$3" \
		"$diet/start.o" "$2" -Wl,--start-group "$diet/libc.a" -lgcc -Wl,--end-group ;;
	esac
}

# Address of main's first instruction: an ember client's entry point is its main.
main_of() { # lib binary
	if [ "$1" = ember ]; then
		"${cross}readelf" -h "$2" | awk '/Entry point/ { sub(/^0x/, "", $4); print $4 }'
	else
		"${cross}nm" "$2" | awk '$3 == "main" { print $1 }'
	fi
}

# The same small environment for every client, so that start-up walks the same strings.
run() { # lib binary plugin-args args...
	lib=$1 binary=$2 args=$3
	shift 3
	if [ "$lib" = ember ]; then
		env -i PATH=/usr/bin:/bin qemu-arm -L "$top/build/sysroot" -plugin "$plugin,$args" "$binary" "$@"
	else
		env -i PATH=/usr/bin:/bin qemu-arm -plugin "$plugin,$args" "$binary" "$@"
	fi
}

# Function ranges of a client and, for ember, of the image, as "nm -S" prints them.
ranges() { # lib binary file
	{ "${cross}nm" -S --defined-only "$2"; [ "$1" = ember ] && "${cross}nm" -S --defined-only build/image.elf; } > "$3"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

image=$(ls build/sysroot/lib/ember-[0-9a-f]* 2>/dev/null | head -1)
image_size=$(stat -c %s "$image")
programs=${BENCH:-startup printf malloc snprintf qsort string stdio env dash gzip}

table=$out/table.md
{
	echo "| program | library | client B | image B | calls before main | calls | instructions before main | x ember | instructions | x ember | checksum |"
	echo "|---|---|--:|--:|--:|--:|--:|--:|--:|--:|---|"
} > "$table"

# measure NAME LIB BIN INPUT CHECKSUM-MODE ARGS...: runs BIN with ARGS on INPUT, counts it and
# adds its row. The checksum is the program's own "checksum" line (mode line) or the cksum of
# everything it wrote (mode cksum). The first library of a row is ember, the reference.
measure() {
	p=$1 lib=$2 bin=$3 input=$4 mode=$5
	shift 5
	"${cross}strip" -o "$bin.stripped" "$bin"
	size=$(stat -c %s "$bin.stripped")
	[ "$lib" = ember ] && img=$image_size || img=-
	m=$(main_of "$lib" "$bin")
	rm -f "$bin.count"
	prof=
	if [ -n "$BENCH_PROFILE" ]; then
		ranges "$lib" "$bin" "$bin.ranges"
		prof=",syms=$bin.ranges,prof=$bin.prof"
	fi
	(cd "$out/work" && run "$lib" "$bin" "main=$m,out=$bin.count$prof" "$@") >"$bin.out" 2>"$bin.err" <"$input"
	status=$?
	if [ ! -s "$bin.count" ]; then
		note "$p: no counts from $lib (exit status $status)"
		return 1
	fi
	# One line for the process and one for each child it forked.
	set -- $(awk '{ for (i = 1; i <= 4; i++) t[i] += $i } END { print t[1], t[2], t[3], t[4] }' "$bin.count")
	before_insns=$1 before_calls=$2 insns=$3 calls=$4
	if [ "$mode" = line ]; then
		sum=$(grep '^checksum' "$bin.out" | tail -1 | cut -d' ' -f2-)
	else
		sum=$(cksum < "$bin.out" | cut -d' ' -f1,2)
	fi
	[ "$status" = 0 ] || note "$p: $lib exited with status $status"
	if [ "$lib" = ember ]; then
		ember_total=$insns ember_before=$before_insns ember_sum=$sum mark=
	elif [ "$sum" = "$ember_sum" ]; then
		mark=
	else
		mark=" (differs)"
		note "$p: $lib's checksum differs from ember's"
	fi
	printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$p" "$lib" "$size" "$img" \
		"$before_calls" "$calls" "$before_insns" "$(ratio "$before_insns" "$ember_before")" \
		"$insns" "$(ratio "$insns" "$ember_total")" "${sum:--}$mark" >> "$table"
}

# --- whole programs: dash and the gzip tool, each built the same way for every library ---
cc_of() { # lib
	case $1 in
	ember) echo "$top/build/bin/ember-cc" ;;
	glibc) echo "${cross}gcc -static" ;;
	musl) echo "$musl_cc -static" ;;
	esac
}

# dash as the real-program tests build it (Debian's source and options, -Os), for each library.
build_dash() { # lib output
	[ "$1" != ember ] && [ -x "$2" ] && return 0
	sh tests/real/lib/fetch.sh dash "$cache/real/dash" >/dev/null || return 1
	d=$out/dash-$1
	rm -rf "$d" && mkdir -p "$d" && cp -a "$cache/real/dash/source/." "$d" || return 1
	(cd "$d" && autoreconf -fi && ./configure --host=arm-linux-gnueabihf --disable-fnmatch \
		--disable-lineno --disable-glob CC="$(cc_of "$1")" CFLAGS=-Os && make) >"$d.log" 2>&1 &&
		cp "$d/src/dash" "$2"
}

# The gzip tool of programs/, with Debian's zlib compiled -O2 for the peers (ember's is in its
# image).
build_gzip() { # lib output
	if [ "$1" = ember ]; then
		build/bin/ember-cc -O2 -o "$2" programs/gzip.c
		return
	fi
	z=$cache/zlib/source
	$(cc_of "$1") -O2 -DHAVE_UNISTD_H -I"$z" -o "$2" programs/gzip.c \
		$(for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
			inflate inftrees trees uncompr zutil; do echo "$z/$f.c"; done)
}

real_row() { # name lib bin input mode args...
	if [ ! -x "$3" ]; then
		note "$1: does not build against $2; left out"
		return 1
	fi
	measure "$@"
}

for p in $programs; do
	ember_total= ember_before= ember_sum=
	case $p in
	dash)
		cp bench/real/script.sh "$out/work/script.sh"
		for lib in $libs; do
			[ "$lib" = dietlibc ] && continue
			build_dash "$lib" "$out/dash.$lib" || rm -f "$out/dash.$lib"
			real_row dash "$lib" "$out/dash.$lib" /dev/null cksum script.sh || [ "$lib" != ember ] || break
		done
		continue ;;
	gzip)
		${HOSTCC:-cc} -O2 -o "$out/mkdata" bench/real/mkdata.c && "$out/mkdata" > "$out/work/data" || {
			note "gzip: the input could not be made"; continue; }
		for lib in $libs; do
			[ "$lib" = dietlibc ] && continue
			build_gzip "$lib" "$out/gzip.$lib" 2>"$out/gzip.$lib.build" || rm -f "$out/gzip.$lib"
			real_row gzip "$lib" "$out/gzip.$lib" "$out/work/data" cksum -c || [ "$lib" != ember ] || break
			[ "$lib" = ember ] && cp "$out/gzip.ember.out" "$out/work/data.gz"
		done
		ember_total= ember_before= ember_sum=
		for lib in $libs; do
			[ "$lib" = dietlibc ] && continue
			[ -x "$out/gzip.$lib" ] || continue
			cp "$out/gzip.$lib" "$out/gunzip.$lib"
			real_row gunzip "$lib" "$out/gunzip.$lib" "$out/work/data.gz" cksum -d -c || [ "$lib" != ember ] || break
		done
		continue ;;
	esac
	for lib in $libs; do
		bin=$out/$p.$lib
		if ! build "$lib" "bench/programs/$p.c" "$bin" 2>"$bin.err"; then
			if [ "$lib" = ember ]; then
				note "$p: does not build against ember yet ($(grep -m1 -o "undefined reference to .*\|implicit declaration of function [^ ]*" "$bin.err" | head -1)); skipped"
				break
			fi
			note "$p: does not build against $lib; left out"
			continue
		fi
		measure "$p" "$lib" "$bin" /dev/null line
	done
done

cat "$table"
echo
echo "Sizes in bytes: client stripped; image is the shared ember image the client runs with (static peers carry theirs inside the client)."
echo "Counts from the emulator's counting plugin: instructions and kernel calls up to main's first instruction, and in total; each x ember is that library's count over ember's."
[ -n "$notes" ] && echo "Notes:$notes"
exit 0
