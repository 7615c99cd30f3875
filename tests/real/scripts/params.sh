# Variables, positional parameters and every form of parameter expansion.
x=abc.tar.gz empty= 
unset unset_var
echo "1 ${x} ${#x} ${x%.*} ${x%%.*} ${x#*.} ${x##*.}"
echo "2 [${empty:-dflt}] [${empty-dflt}] [${unset_var-dflt}] [${unset_var:-dflt}]"
echo "3 [${x:+alt}] [${empty:+alt}] [${empty+alt}] [${unset_var+alt}]"
echo "4 [${new:=assigned}] [$new] [${empty:=filled}] [$empty]"
(echo "5 ${unset_var?is not set}") 2>&1 | sed 's/^[^:]*: [0-9]*: //'
(: "${unset_var:?}") 2>/dev/null || echo "6 the :? expansion failed the subshell"
set -- one "two words" three
echo "7 $# [$1] [$2] [$3] [${4-none}]"
for a in "$@"; do printf '8 <%s>\n' "$a"; done
for a in $@; do printf '9 <%s>\n' "$a"; done
IFS=: ; echo "10 $*"; IFS=' 	
'
shift; echo "11 $# $1"
shift 2; echo "12 $# [$*]"
set -- $(echo a b c d e f g h i j k)
echo "13 $1 $9 ${10} ${11}"
n=7; echo "14 $((n * 6)) $((n % 4)) $((1 << 10)) $(( (n + 3) / 2 )) $((n > 5 && n < 10)) $((-n))"
: $((n += 3)); echo "15 $n $((0x1f)) $((010)) $((n == 10 ? 100 : 200))"
i=0; while [ $((i += 1)) -lt 4 ]; do :; done; echo "16 $i"
readonly ro=fixed
(ro=changed) 2>/dev/null || echo "17 readonly holds: $ro"
export EXPORTED=yes; echo "18 $(sh -c 'echo ${EXPORTED-no}') $(env | grep -c '^EXPORTED=yes$')"
y='a  b'; echo "19 [$y]" [$y]
z='*'; echo "20 [$z]"
v=first; v=${v}second; v="$v"third; echo "21 $v"
long="prefix/middle/suffix"; echo "22 ${long#*/} ${long##*/} ${long%/*} ${long%%/*}"
pat='m*e'; echo "23 ${long#*$pat}" "${long#*"$pat"}"
unset x; echo "24 [${x-gone}]"
echo "25 $((2147483647 + 1)) $((-9223372036854775807 - 1))"
