# differential.sh BINARY: runs random patterns and texts (differential.c) through ember's
# regcomp and regexec and through glibc's and musl's, linked statically as black boxes, and
# compares wherever the two peers agree: compiling or not, matching or not, the overall match,
# and each sub-match. A missing peer makes the test a SKIP.
# Sub-matches are not compared for patterns with '^' or '$' inside a group: whether a repeated
# group took an empty iteration at an anchor, the peers answer differently from each other
# and from case to case. Other seeds than the fixed one below also meet cases where both peers
# agree on an answer the rules refute, and the test then fails on them; those seen so far:
# - more, shorter iterations than "each part as long as possible, from the left" allows:
#   ".\([a-c]\{1,3\}\)\{1,3\}a*" on "bbaaabb" gives both \1 = "b", the rule "abb";
# - no match for a back-reference to a group that matched the empty text at the end:
#   "\(A*$\)\{1,\}\1" on "b", although "\(A*$\)\{1,\}" matches at 1;
# - a match that is not the leftmost: "$(c?[^a])*|a*" on a lone newline gives both 1,1, although
#   "a*" matches at 0;
# - no match at all for "($|^)(^[^[:space:]]{1,3})+" on "Aaaa", which matches 0 to 3.
# timeout: 600
bin=$1
cross=${CROSS:-arm-linux-gnueabihf-}
musl_cc=${cross%-gnueabihf-}-musleabihf-gcc
src=$(pwd)/differential.c
cases=${REGEX_CASES:-3000}
seed=${REGEX_SEED:-20261214}
if ! command -v "${cross}gcc" >/dev/null; then
	echo "SKIP no glibc peer: ${cross}gcc is not installed"
	exit 0
fi
if ! command -v "$musl_cc" >/dev/null; then
	echo "SKIP no musl peer: $musl_cc is not installed (musl-dev:armhf)"
	exit 0
fi
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
"${cross}gcc" -O2 -static -o "$tmp/glibc" "$src" || { echo "the glibc peer does not build"; exit 1; }
"$musl_cc" -O2 -static -o "$tmp/musl" "$src" || { echo "the musl peer does not build"; exit 1; }

$EMBER_RUN "$bin" gen "$seed" "$cases" > "$tmp/cases" || exit 1
$EMBER_RUN "$bin" < "$tmp/cases" > "$tmp/ember" || { echo "ember's run failed"; exit 1; }
qemu-arm "$tmp/glibc" < "$tmp/cases" > "$tmp/glibc.out" || exit 1
qemu-arm "$tmp/musl" < "$tmp/cases" > "$tmp/musl.out" || exit 1

# One line per case in each output; fields: "match" and the pairs, or one word.
paste -d '\n' "$tmp/cases" "$tmp/glibc.out" "$tmp/musl.out" "$tmp/ember" | awk '
	function word(s) { split(s, w, " "); return w[1] }
	{ c = $0; getline g; getline m; getline e
	  total++
	  if (word(g) != word(m) || word(g) == "slow") next
	  compared++
	  if (word(e) != word(g)) { bad++; print "differs: " c; print "  peers: " g; print "  ember: " e; next }
	  if (word(g) != "match") next
	  split(c, parts, "\t")
	  anchored = parts[2] ~ /\(.*[$^]/
	  ng = split(g, gs, " "); split(m, ms, " "); ne = split(e, es, " ")
	  for (i = 2; i <= (anchored ? 2 : ng); i++) {
		if (gs[i] != ms[i]) continue
		if (es[i] != gs[i]) {
			if (i == 2) overall++; else subs++
			bad++; print "differs: " c; print "  glibc: " g; print "  musl:  " m; print "  ember: " e
			break
		}
	  }
	}
	END { printf "%d cases, %d where the peers agree on the outcome, %d differences\n", total, compared, bad
	      exit bad > 0 }' > "$tmp/report"
status=$?
tail -n 60 "$tmp/report"

# ember's own two matchers: a pattern behind "()\1" goes to the matcher for back-references,
# which must find the same overall match as the other. Patterns with back-references of their
# own stay as they are.
awk -F '\t' -v OFS='\t' '{
	if ($2 ~ /\\[1-9]/) ;
	else if ($1 % 2) $2 = "()\\1(" $2 ")"; else $2 = "\\(\\)\\1\\(" $2 "\\)"
	print }' "$tmp/cases" > "$tmp/wrapped"
$EMBER_RUN "$bin" < "$tmp/wrapped" > "$tmp/ember.wrapped" || { echo "ember's run failed"; exit 1; }
paste -d '\n' "$tmp/wrapped" "$tmp/ember" "$tmp/ember.wrapped" | awk '
	{ c = $0; getline a; getline b
	  split(a, x, " "); split(b, y, " ")
	  if (x[1] != y[1] || x[2] != y[2]) { bad++; print "matchers differ: " c; print "  " a; print "  " b } }
	END { printf "%d cases through both matchers, %d differences\n", NR / 3, bad
	      exit bad > 0 }' > "$tmp/report"
[ $? -eq 0 ] || status=1
tail -n 30 "$tmp/report"
exit $status
