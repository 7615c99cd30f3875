#!/bin/sh
# source-versions.sh PACKAGE: the versions of PACKAGE's Debian source package that the archive
# lists, newest first (in dpkg's order), one to a line; nothing when none is listed.
listed=$(apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u)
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
for v in $newest_first; do echo "$v"; done
