# getopts: flags, arguments, clusters, the end of the options, errors and silent mode.
parse() {
	OPTIND=1
	while getopts "ab:c" opt "$@"; do
		case $opt in
		b) echo "  -b with [$OPTARG]" ;;
		\?) echo "  error, OPTARG=[${OPTARG-unset}]" ;;
		*) echo "  -$opt" ;;
		esac
	done
	shift $((OPTIND - 1))
	echo "  OPTIND=$OPTIND rest=[$*]"
}
for args in "-a -b x file" "-ac -bvalue" "-cab arg -- -a" "-a -- -b" "plain -a" "-x -a" "-b"; do
	echo "args: $args"
	parse $args 2>&1
done
silent() {
	OPTIND=1
	while getopts ":ab:" opt "$@"; do
		case $opt in
		:) echo "  missing argument for -$OPTARG" ;;
		\?) echo "  unknown -$OPTARG" ;;
		*) echo "  -$opt ${OPTARG-}" ;;
		esac
	done
}
echo "silent: -z -a -b"
silent -z -a -b
set -- -a -b arg tail
while getopts ab: o; do echo "script option $o ${OPTARG-}"; done
shift $((OPTIND - 1)); echo "left: $*"
